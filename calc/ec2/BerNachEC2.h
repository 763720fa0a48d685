// The reinforced-concrete check. Its partial checks come with the EC2
// subsystem; here it carries the base part and its copy rules.
#pragma once

#include "calc/ec2/EC2Bemessung.h"
#include "calc/ec2/Ec2Datensaetze.h"
#include "calc/pipeline/BerNachweis.h"
#include "calc/punching/DstEC2.h"

class BerNachEC2 : public BerNachweis {
public:
    BerNachEC2() = default;
    BerNachEC2(const BerNachEC2& other) = default;
    BerNachEC2& operator=(const BerNachEC2& other) = default;
    ~BerNachEC2() override;

    BerNachweis* Clone() const override;
    Ttext Name() const override;

    B1992::Adapter Stab;
    EC2Bemessung Bemessung;
    // The second direction of the older punching method.
    EC2Bemessung Bemessung2;
    DstEC2 Durchstanzen;
};
