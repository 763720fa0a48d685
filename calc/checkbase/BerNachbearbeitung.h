// The base of the post-processing step that runs after the checks.
#pragma once

#include "kernel/object.h"

class XMLParser;

class BerNachbearbeitung : public Tobject {
public:
    ~BerNachbearbeitung() override;
    virtual void Calc(XMLParser& input, XMLParser& pass);
};
