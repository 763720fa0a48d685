/*
 * Turns the requests of a pass document into plain records. For each one the attributes are read
 * on the element itself; then the parser climbs to the enclosing result position and member for
 * their names and place. The saved position brings it back, so that the search goes on behind the
 * request just read.
 */
#include "calc/ec2/EC2Anfragen.h"

#include "xml/TextCoding.h"
#include "xml/XMLParser.h"

namespace {

// The result position lies this many element levels above a request of the checks.
constexpr int kEbenenZurPosition = 7;

}  // namespace

double AttributZahl(XMLParser& doc, const char* name)
{
    return TextToDouble(doc.GetAttribute(name));
}

std::vector<EC2Anfrage> AnfragenLesen(XMLParser& pass)
{
    std::vector<EC2Anfrage> liste;
    pass.RewindToStart();
    while (pass.FindElement("//Add")) {
        EC2Anfrage& a = liste.emplace_back();
        a.Typ = pass.GetAttribute("Typ");
        a.Name = pass.GetAttribute("Name");
        a.Text = pass.GetElementData();
        a.Lage = pass.GetAttribute("Lage");
        a.NameQuerschnitt = pass.GetAttribute("NameQuerschnitt");
        a.Ort = pass.GetAttribute("Ort");
        a.Betondruckstrebe = AttributZahl(pass, "Betondruckstrebe");
        a.z = AttributZahl(pass, "z");
        a.s = AttributZahl(pass, "s");
        a.d = AttributZahl(pass, "d");
        a.uBew = AttributZahl(pass, "uBew");
        a.Aserf = AttributZahl(pass, "Aserf");
        a.Fe = AttributZahl(pass, "Fe");
        a.fctk005 = AttributZahl(pass, "fctk005");
        a.GammaC = AttributZahl(pass, "GammaC");
        a.Auflagerbreite = AttributZahl(pass, "Auflagerbreite");
        a.Bauteilhoehe = AttributZahl(pass, "Bauteilhöhe");
        a.Funktion = TextToInt(pass.GetAttribute("Funktion"));
        pass.SavePosition("PosAdd");
        int ebene = 0;
        // The count is tested before climbing, so the parser stops exactly on the position
        // element. With fewer levels above, Position and Stab stay empty and PositionX stays 0.
        while (ebene < kEbenenZurPosition && pass.OutOfElement())
            ++ebene;
        if (ebene == kEbenenZurPosition) {
            a.Position = pass.GetAttribute("Name");
            a.PositionX = AttributZahl(pass, "x");
            a.Auflager = pass.GetAttribute("Auflager") == "Ja";
            // The member is one level further out; without it the position's data is still kept.
            if (pass.OutOfElement())
                a.Stab = pass.GetAttribute("Name");
        }
        pass.RestorePosition("PosAdd");
    }
    return liste;
}
