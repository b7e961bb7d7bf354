// The backup and archive model in the settings file.
#include "school/base/ModeleSauvegardeArchivage.h"

#include <cmath>

#include "foundation/noyau/CasseAscii.h"
#include "foundation/noyau/OutilsChaine.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "school/model/settings/GestionnaireRepertoires.h"
#include "service/application/PersistanceParametresApplicatif.h"

namespace tessaron {

namespace {

constexpr UStringView KElementModeleSA = u"CONFIGSAUVEGARDEARCHIVAGE";
constexpr int32_t KVersionModeleSA = 2;
constexpr char16_t KCodeSauvegardeModeleSA[] = u"SAUVEGARDE";
constexpr char16_t KCategorieSauvegardeModeleSA[] = u"CATSAUVEGARDE";
constexpr char16_t KCodeArchivageModeleSA[] = u"ARCHIVAGE";
constexpr char16_t KCategorieArchivageModeleSA[] = u"CATARCHIVAGE";

UString TexteFilsModeleSA(const TNoeudXML& AParent, UStringView ANom) {
  TNoeudXML n = ChercherElementParTag(AParent, ANom);
  return n ? LireTexteNoeud(n) : UString();
}

int32_t EntierFilsModeleSA(const TNoeudXML& AParent, UStringView ANom) {
  int32_t v = 0;
  return detail::LireEntier(TexteFilsModeleSA(AParent, ANom), v) ? v : 0;
}

bool BooleenFilsModeleSA(const TNoeudXML& AParent, UStringView ANom) {
  return MajusculesAscii(TexteFilsModeleSA(AParent, ANom)) == u"TRUE";
}

// A time to the nearest unit (1440 a day: minutes; 86400: seconds), so that
// 08:00, a third of a day, is 480 minutes and not 479.
int32_t EnUnitesModeleSA(TDateTime AValeur, double AParJour) {
  const double v = std::round(AValeur.Valeur * AParJour);
  if (!std::isfinite(v) || v > 2147483647.0 || v < -2147483648.0) return 0;
  return static_cast<int32_t>(v);
}

}  // namespace

IPtr<IModeleSauvegardeArchivage> ExtensionModeleSauvegardeArchivage() {
  return GetExtensionTypee<IModeleSauvegardeArchivage>();
}

TModeleSauvegardeArchivage::TModeleSauvegardeArchivage(
    IPtr<IPersistanceParametresApplicatif> AParametres, IPtr<IGestionnaireRepertoire> ARepertoires)
    : TObjetInterfacable(true),
      FParametres(std::move(AParametres)),
      FRepertoires(std::move(ARepertoires)) {
  Charger();
}

void TModeleSauvegardeArchivage::Charger() {
  if (!FParametres) return;
  TNoeudXML e;
  int32_t LVersion = 0;
  bool LDuModele = false;
  if (!FParametres->ChercherElement(KElementModeleSA, e, LVersion, LDuModele)) return;
  FActif = BooleenFilsModeleSA(e, u"MODELEACTIF");
  if (TNoeudXML s = ChercherElementParTag(e, u"SAUVEGARDE")) {
    const int32_t LPoint = EntierFilsModeleSA(s, u"POINTINITIAL");
    FPointInitial = TDateTime{LVersion == 1   ? LPoint / 1440.0
                              : LVersion == 2 ? LPoint / 86400.0
                                              : 0.0};
    FFrequence = EntierFilsModeleSA(s, u"FREQUENCE");
  }
  if (TNoeudXML a = ChercherElementParTag(e, u"ARCHIVAGE")) {
    FHeureArchivage = TDateTime{EntierFilsModeleSA(a, u"HEURE") / 1440.0};
    FNombreArchivages = EntierFilsModeleSA(a, u"NOMBREARCHIVAGES");
    FAvecPhoto = BooleenFilsModeleSA(a, u"AVECPHOTO");
    FAvecLettreType = BooleenFilsModeleSA(a, u"AVECLETTRETYPE");
    FAvecDocJoint = BooleenFilsModeleSA(a, u"AVECDOCJOINT");
  }
  if (LDuModele || LVersion != KVersionModeleSA) Sauver();
}

void TModeleSauvegardeArchivage::Sauver() {
  if (!FParametres) return;
  TNoeudXML e;
  FParametres->GetElement(KElementModeleSA, KVersionModeleSA, e, true);
  AjouterElementXmlBooleen(e, u"MODELEACTIF", FActif);
  TNoeudXML s = AjouterElementXml(e, u"SAUVEGARDE", u"");
  AjouterElementXmlEntier(s, u"FREQUENCE", FFrequence);
  AjouterElementXmlEntier(s, u"POINTINITIAL", EnUnitesModeleSA(FPointInitial, 86400.0));
  TNoeudXML a = AjouterElementXml(e, u"ARCHIVAGE", u"");
  AjouterElementXmlEntier(a, u"HEURE", EnUnitesModeleSA(FHeureArchivage, 1440.0));
  AjouterElementXmlEntier(a, u"NOMBREARCHIVAGES", FNombreArchivages);
  AjouterElementXmlBooleen(a, u"AVECPHOTO", FAvecPhoto);
  AjouterElementXmlBooleen(a, u"AVECLETTRETYPE", FAvecLettreType);
  AjouterElementXmlBooleen(a, u"AVECDOCJOINT", FAvecDocJoint);
  FParametres->Enregistrer();
}

UString TModeleSauvegardeArchivage::Repertoire(const UString& ACode) {
  UString r;
  if (FRepertoires) FRepertoires->GetRepertoire(ACode, r);
  return r;
}

void TModeleSauvegardeArchivage::SetModeleActif(bool AActif) {
  FActif = AActif;
  Sauver();
}

void TModeleSauvegardeArchivage::SetModeleArchivage(const UString& ARepertoire,
                                                    int32_t ANombreArchives, bool AAvecDocJoint,
                                                    bool AAvecLettreType, bool AAvecPhoto,
                                                    TDateTime AHeureArchivage) {
  FHeureArchivage =
      TDateTime{std::fabs(AHeureArchivage.Valeur - std::trunc(AHeureArchivage.Valeur))};
  FNombreArchivages = ANombreArchives;
  FAvecDocJoint = AAvecDocJoint;
  FAvecLettreType = AAvecLettreType;
  FAvecPhoto = AAvecPhoto;
  if (FRepertoires)
    FRepertoires->DefinirRepertoire(KCodeArchivageModeleSA, KCategorieArchivageModeleSA,
                                    ARepertoire, false);
  Sauver();
}

void TModeleSauvegardeArchivage::SetModeleSauvegarde(int32_t AFrequence, const UString& ARepertoire,
                                                     TDateTime APointInitial) {
  FFrequence = AFrequence;
  FPointInitial = APointInitial;
  if (FRepertoires)
    FRepertoires->DefinirRepertoire(KCodeSauvegardeModeleSA, KCategorieSauvegardeModeleSA,
                                    ARepertoire, false);
  Sauver();
}

void TModeleSauvegardeArchivage::GetModeleArchivage(TypeParametresArchivage& AParametres,
                                                    UString& ARepertoire) {
  ARepertoire.clear();
  if (!FActif) return;
  AParametres.ArchivageActif = true;
  AParametres.HeureArchivage = FHeureArchivage;
  AParametres.NombreArchivesMax = FNombreArchivages;
  AParametres.AvecPhoto = FAvecPhoto;
  AParametres.AvecDocJoint = FAvecDocJoint;
  AParametres.AvecLettreType = FAvecLettreType;
  ARepertoire = Repertoire(KCodeArchivageModeleSA);
}

void TModeleSauvegardeArchivage::GetModeleSauvegarde(TypeParametresSauvegarde& AParametres,
                                                     TDateTime& APointInitial,
                                                     UString& ARepertoire) {
  ARepertoire.clear();
  if (!FActif) return;
  AParametres.SauvegardeActive = true;
  AParametres.FrequenceSauvegarde = FFrequence;
  APointInitial = FPointInitial;
  ARepertoire = Repertoire(KCodeSauvegardeModeleSA);
}

}  // namespace tessaron
