// XML serialisation of objects.
#include "foundation/serialisation/SerialisationXml.h"

#include <pugixml.hpp>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/serialisation/Serialisation.h"

namespace tessaron {

// Stores an object in an XML element and rebuilds one from it, with the attribute "metainfo"
// linking the two directions. Writing puts the class meta-information name there before the object
// adds its own content; reading looks that name up, instantiates an object and hands it the same
// element. Both directions query the meta-information under a TVerrouMetaInfo whose scope ends
// before the object's own XML method runs.
void TFSSerialisationXml::SerialiserDansXml(pugi::xml_node ANoeudPere, IInterface* AObjet) {
  if (!AObjet) return;
  {
    TVerrouMetaInfo LVerrou;
    auto LMetaInfo = As<IAvecMetaInfoClasse>(IPtr<IInterface>(AObjet))->GetMetaInfoClasse();
    std::string LNom = VersUtf8(LMetaInfo->GetNom());
    pugi::xml_attribute LAttribut = ANoeudPere.attribute("metainfo");
    // Reusing an attribute already there keeps a second write to the same element from leaving two
    // "metainfo" attributes.
    if (!LAttribut) LAttribut = ANoeudPere.append_attribute("metainfo");
    LAttribut.set_value(LNom.c_str());
  }
  As<IFSSerialisableXml>(IPtr<IInterface>(AObjet))->SerialiserDansXml(ANoeudPere);
}

IPtr<IInterface> TFSSerialisationXml::DeserialiserDepuisXml(pugi::xml_node ANoeudPere) {
  UString LNom = DepuisUtf8(ANoeudPere.attribute("metainfo").as_string());
  // pugixml gives an empty text for a missing attribute, so this one test covers both cases.
  if (LNom.empty()) return nullptr;
  IPtr<IInterface> LObjet;
  {
    TVerrouMetaInfo LVerrou;
    auto LMetaInfo = TSingletonMetaInfo::GetMetaInfoParNom(LNom);
    auto LInstanciateur = Supports<IInstanciateur>(LMetaInfo);
    if (!LInstanciateur) ErreurInterfaceNonSupportee(IInstanciateur::NomInterface);
    // Held by interface only: handed to reference counting, so that the last
    // release frees it whatever its class's constructor chose.
    IInterface* LBrut = LInstanciateur->Instancier();
    if (auto* o = dynamic_cast<TObjetSansComptage*>(LBrut)) o->CompterReferences();
    LObjet = LBrut;
    if (auto* o = dynamic_cast<TObjetInterfacable*>(LBrut)) o->Liberer();
  }
  auto LSerialisable = Supports<IFSSerialisableXml>(LObjet);
  if (!LSerialisable) ErreurInterfaceNonSupportee(IFSSerialisableXml::NomInterface);
  LSerialisable->DeserialiserDepuisXml(ANoeudPere);
  return LObjet;
}

}  // namespace tessaron
