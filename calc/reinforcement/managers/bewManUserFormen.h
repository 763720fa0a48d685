// The shape part of the user form: per bending shape the fields written, how the writer
// measures them and how the reader sets them back.
#pragma once

#include "kernel/text.h"

class BewBiegeform;
class CMarkupSTL;

// The Form area's fields of the shape for diameter ds; nothing for a shape the table lacks.
void UserFormFelder(Ttext& form, const BewBiegeform& f, double ds);
// Sets the shape from the fields of the entered Form area; a shape the table lacks stays.
void UserFormLesen(CMarkupSTL& doc, BewBiegeform& f, double ds);
