// Stored form of the calendar targets: each level writes after its base's
// keys; reading takes the keys present only.
#include "school/exchange/OptionsCibleICAL.h"

#include <memory>

#include "foundation/serialisation/Proprietes.h"

namespace tessaron {

namespace {

// A missing key and a null subtree pointer both leave ARendu as it was, so a document without this
// rendering keeps the object's current one.
void LireRenduOptionsIcal(const TProprietes& AProps, UStringView ANom, TRenduCoursSCO& ARendu) {
  if (!AProps.ProprieteExiste(ANom)) return;
  const auto LSousArbre = AProps.GetAvecException(ANom).VProprietes();
  if (LSousArbre) ARendu.LireProps(*LSousArbre);
}

// A subtree already stored under ANom is reused, so keys in it that ARendu does not write stay in
// place; otherwise a new one is attached.
void EcrireRenduOptionsIcal(TProprietes& AProps, UStringView ANom, const TRenduCoursSCO& ARendu) {
  std::shared_ptr<TProprietes> LSousArbre;
  if (AProps.ProprieteExiste(ANom)) LSousArbre = AProps.GetAvecException(ANom).VProprietes();
  if (!LSousArbre) {
    LSousArbre = std::make_shared<TProprietes>();
    // Attached while still empty: the write below goes through LSousArbre, so its keys reach
    // AProps only if both hold the same object.
    AProps.Affecter(ANom, LSousArbre);
  }
  ARendu.EcrireProps(*LSousArbre);
}

}  // namespace

void TOptionsCibleICAL::LireProps(const TProprietes& AProps) {
  TOptionsCibleImage::LireProps(AProps);
  // Each current member is also the fallback passed to Get. A document without
  // GestionFuseauHoraire therefore leaves a new object at true, its initial value, and a reused
  // object at whatever it held before.
  FAjoutDateNomFichier = AProps.Get(u"AjoutDateNomFichier", FAjoutDateNomFichier);
  FGestionFuseauHoraire = AProps.Get(u"GestionFuseauHoraire", FGestionFuseauHoraire);
  FOuvertureDossier = AProps.Get(u"OuvertureDossier", FOuvertureDossier);
  FIgnorerCalendrierVide = AProps.Get(u"IgnorerCalendrierVide", FIgnorerCalendrierVide);
  FNomFichierAvecUID = AProps.Get(u"NomFichierAvecUID", FNomFichierAvecUID);
  FNomFichierAvecCleUnique = AProps.Get(u"NomFichierAvecCleUnique", FNomFichierAvecCleUnique);
  FRepertoire = AProps.Get(u"Repertoire", FRepertoire);
}

void TOptionsCibleICAL::EcrireProps(TProprietes& AProps) const {
  TOptionsCibleImage::EcrireProps(AProps);
  AProps.Affecter(u"AjoutDateNomFichier", FAjoutDateNomFichier);
  AProps.Affecter(u"GestionFuseauHoraire", FGestionFuseauHoraire);
  AProps.Affecter(u"OuvertureDossier", FOuvertureDossier);
  AProps.Affecter(u"IgnorerCalendrierVide", FIgnorerCalendrierVide);
  AProps.Affecter(u"NomFichierAvecUID", FNomFichierAvecUID);
  AProps.Affecter(u"NomFichierAvecCleUnique", FNomFichierAvecCleUnique);
  AProps.Affecter(u"Repertoire", FRepertoire);
}

void TOptionsCibleICALSco::LireProps(const TProprietes& AProps) {
  TOptionsCibleICAL::LireProps(AProps);
  LireRenduOptionsIcal(AProps, u"RenduCours", FRenduCours);
  // The set is read and written as its raw 4 bytes, so stored filters depend on the enumerators'
  // numbers. The initial set holds members 1 and 2; an enumerator inserted ahead of them would
  // give old documents another meaning.
  AProps.GetSet(u"FiltreCours", FFiltreCours.Octets(), sizeof(FFiltreCours));
  LireRenduOptionsIcal(AProps, u"RenduEvenement", FRenduEvenement);
  FSaufRecouvrement = AProps.Get(u"SaufRecouvrement", FSaufRecouvrement);
}

void TOptionsCibleICALSco::EcrireProps(TProprietes& AProps) const {
  TOptionsCibleICAL::EcrireProps(AProps);
  // Both renderings have the same class, so each gets its own subtree; in a shared one their keys
  // would collide.
  EcrireRenduOptionsIcal(AProps, u"RenduCours", FRenduCours);
  AProps.AffecterSet(u"FiltreCours", FFiltreCours.Octets(), sizeof(FFiltreCours));
  EcrireRenduOptionsIcal(AProps, u"RenduEvenement", FRenduEvenement);
  AProps.Affecter(u"SaufRecouvrement", FSaufRecouvrement);
}

void TOptionsCibleICALAutoSco::LireProps(const TProprietes& AProps) {
  TOptionsCibleICALSco::LireProps(AProps);
  FAvecGenerationComposantes = AProps.Get(u"AvecGenerationComposantes", FAvecGenerationComposantes);
}

// The levels write into one flat tree, so a key added here must differ from those of the base
// classes.
void TOptionsCibleICALAutoSco::EcrireProps(TProprietes& AProps) const {
  TOptionsCibleICALSco::EcrireProps(AProps);
  AProps.Affecter(u"AvecGenerationComposantes", FAvecGenerationComposantes);
}

}  // namespace tessaron
