// Fuzz target: an object read from its XML form (the element names the class
// of the object in "metainfo", the object reads its content from it), as a
// settings file of outside holds it. Every class registered in the program
// may be named; a class that cannot be made is refused with the system's
// exceptions. Nothing may crash, leak or overrun.
#include <cstdint>
#include <pugixml.hpp>
#include <vector>

#include "foundation/noyau/Exceptions.h"
#include "foundation/serialisation/Serialisation.h"
#include "foundation/serialisation/SerialisationXml.h"

namespace tessaron {

// An object that reads attributes, a text and its nested objects.
class TObjetFuzzXml : public TObjetSerialisable, public virtual IFSSerialisableXml {
 public:
  TS_CLASSE(TObjetFuzzXml, TObjetSerialisable)
  TS_INTERFACES(IFSSerialisableXml)
  explicit TObjetFuzzXml(bool ALiberer = true) : TObjetSerialisable(ALiberer) {}
  void SerialiserDansXml(pugi::xml_node ANoeud) override {
    ANoeud.append_attribute("x").set_value(FX);
    ANoeud.append_child("Nom").text().set(VersUtf8(FNom).c_str());
  }
  void DeserialiserDepuisXml(pugi::xml_node ANoeud) override {
    FX = ANoeud.attribute("x").as_int();
    FNom = DepuisUtf8(ANoeud.child("Nom").text().as_string());
    // Nested objects, to a bounded depth (the fixture's own recursion).
    thread_local int LProfondeur = 0;
    if (LProfondeur >= 32) return;
    ++LProfondeur;
    int LReste = 16;
    try {
      for (pugi::xml_node n = ANoeud.child("Objet"); n && LReste-- > 0; n = n.next_sibling("Objet"))
        if (IPtr<IInterface> o = TFSSerialisationXml::DeserialiserDepuisXml(n))
          FEnfants.push_back(o);
    } catch (...) {
      --LProfondeur;
      throw;
    }
    --LProfondeur;
  }
  int FX = 0;
  UString FNom;
  std::vector<IPtr<IInterface>> FEnfants;
};
TS_DECLARER_CLASSE_SERIALISABLE(TObjetFuzzXml);

}  // namespace tessaron

using namespace tessaron;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  pugi::xml_document LDocument;
  if (!LDocument.load_buffer(AOctets, ATaille)) return 0;
  // Each element of the first two levels read as an object.
  int LReste = 256;
  for (pugi::xml_node e = LDocument.first_child(); e && LReste > 0; e = e.next_sibling()) {
    for (pugi::xml_node n = e; n && LReste-- > 0; n = n == e ? e.first_child() : n.next_sibling()) {
      if (n.type() != pugi::node_element) continue;
      try {
        IPtr<IInterface> LObjet = TFSSerialisationXml::DeserialiserDepuisXml(n);
        // Written back as it was read.
        if (LObjet) {
          pugi::xml_document LSortie;
          TFSSerialisationXml::SerialiserDansXml(LSortie.append_child("Objet"), LObjet.get());
        }
      } catch (const Exception&) {
      }
    }
  }
  return 0;
}
