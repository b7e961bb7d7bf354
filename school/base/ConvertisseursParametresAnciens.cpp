// The converters of older parameter layouts.
#include "school/base/ConvertisseursParametresAnciens.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "database/BaseXiUTI.h"
#include "database/CustomNetDonnee.h"
#include "database/NetBase.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "school/base/BaseXiSco.h"
#include "school/base/ConvertisseurAbsenceFormatGEP.h"
#include "school/base/EntetesBaseSco.h"
#include "school/interfaces/life/ServiceSco_Eleve.h"
#include "school/interfaces/life/ServiceSco_MotifAbsenceEleve.h"
#include "school/interfaces/life/ServiceSco_MotifRetard.h"
#include "school/interfaces/people/ServiceSco_AutorisationPersonnel.h"
#include "school/interfaces/people/ServiceSco_AutorisationProfesseur.h"
#include "school/interfaces/structure/ServiceSco_EtablissementBase.h"
#include "service/base/IntfGroupesUtilisateurs.h"

namespace tessaron {

TS_RESOURCESTRING(
    RS_ElevesSupprimesConfigurationAvant24,
    u"%d élève(s) supprimé(s) : la base provient d'une version sans gestion des élèves");
TS_RESOURCESTRING(RS_ConversionParametresAnciens, u"Conversion des paramètres (%s)");
TS_RESOURCESTRING(RS_GroupeUtilisateursNonModifie,
                  u"Groupe d'utilisateurs %s : déconnexion automatique non modifiée (%s)");
TS_RESOURCESTRING(RS_ModeleLettreInexistant,
                  u"Modèle de lettre %d inexistant : il n'est pas affecté");
TS_RESOURCESTRING(RS_ModeleSMSInexistant, u"Modèle de SMS %d inexistant : il n'est pas affecté");
TS_RESOURCESTRING(RS_EtablissementNonModifie,
                  u"Etablissement %d : partenaire de l'ENT non modifié (%s)");

namespace {

// The numbers of a table's articles, in creation order.
std::vector<uint32_t> NumerosParametresAnciens(const TXiClientServeur_* AXi) {
  std::vector<uint32_t> r;
  if (!AXi) return r;
  r.reserve(static_cast<size_t>(std::max(AXi->NbArticles(), 0)));
  for (int32_t i = 1; i <= AXi->NbArticles(); ++i) r.push_back(AXi->NumeroDeRang(i));
  return r;
}

// The errors of one converter, under its name.
UString TitreParametresAnciens(const char16_t* ANom) {
  return Format(RS_ConversionParametresAnciens, {UString(ANom)});
}

// Accumulates the error that a service's result holds, if any.
void CumulerResultatParametresAnciens(TCollecteurErreurs& AErreurs,
                                      const IPtr<IResultat>& AResultat) {
  if (IPtr<IErreur> e = Supports<IErreur>(AResultat)) AErreurs.Cumuler(e);
}

}  // namespace

void TConvertisseurParametresConfigurationAvant24::Convertir(IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  if (FDrapeau || !FBaseXiSco) return;
  const int32_t LAvant = FBaseXiSco->XiEleve()->NbArticles();
  if (LAvant == 0) return;
  IPtr<IResultat> r =
      ServiceRequis<IServiceEleve>(FBaseXiSco)->SupprimerTous(true, true, OOT_AnnulerSiErreur);
  if (IPtr<IErreur> e = Supports<IErreur>(r)) {
    AErreur = e;
    return;
  }
  const int32_t LSupprimes = LAvant - FBaseXiSco->XiEleve()->NbArticles();
  AErreur = Nouveau<TErreur>(Format(RS_ElevesSupprimesConfigurationAvant24, {LSupprimes}));
}

void TConvertisseurParametresConfigurationAvant24_0_5::Convertir(IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  if (!FBaseXiSco || !FBase || FBase->GetProduitProgramme() != PCV_MALVERO) return;
  TCollecteurErreurs LErreurs(AErreur, TitreParametresAnciens(KNom));
  const std::vector<uint32_t> LProfesseurs =
      NumerosParametresAnciens(FBaseXiSco->XiAutorisationProfesseur());
  if (!LProfesseurs.empty())
    CumulerResultatParametresAnciens(
        LErreurs, ServiceRequis<IServiceAutorisationProfesseur>(FBaseXiSco)
                      ->ModifierOptionsDeconnexionAutomatiqueTableau(
                          LProfesseurs, FDeconnexion, FDelai, OOT_ContinuerSiErreur));
  const std::vector<uint32_t> LPersonnels =
      NumerosParametresAnciens(FBaseXiSco->XiAutorisationPersonnel());
  if (!LPersonnels.empty())
    CumulerResultatParametresAnciens(
        LErreurs, ServiceRequis<IServiceAutorisationPersonnel>(FBaseXiSco)
                      ->ModifierOptionsDeconnexionAutomatiqueTableau(
                          LPersonnels, FDeconnexion, FDelai, OOT_ContinuerSiErreur));
  TBaseXi* LUtilisateurs = FBaseUtilisateurs ? FBaseUtilisateurs : GetBaseUtilisateurs();
  auto* LGroupes = dynamic_cast<TBaseXiUTI*>(LUtilisateurs)
                       ? static_cast<TBaseXiUTI*>(LUtilisateurs)->Groupes()
                       : nullptr;
  const std::vector<uint32_t> LNumerosGroupes = NumerosParametresAnciens(LGroupes);
  if (LNumerosGroupes.empty()) return;
  const IPtr<IServiceGroupeUtilisateurs> LService =
      ServiceRequis<IServiceGroupeUtilisateurs>(LUtilisateurs);
  // The group's delay is signed: a stored delay beyond it is taken as its largest.
  const auto LDelai = static_cast<int32_t>(
      std::min<uint32_t>(FDelai, static_cast<uint32_t>(std::numeric_limits<int32_t>::max())));
  for (uint32_t n : LNumerosGroupes) {
    try {
      LService->ModifierOptionsDeconnexionAutomatique(n, FDeconnexion, LDelai);
    } catch (const Exception& e) {
      const TypeGroupeUtilisateurs* g = LGroupes->TrouverArticle(n);
      LErreurs.AjouterMessage(
          Format(RS_GroupeUtilisateursNonModifie, {g ? g->Nom : UString(), e.Message()}));
    }
  }
}

void TConvertisseurParametresAbsenceEleveAvant24::Convertir(IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  if (!FBaseXiSco ||
      std::all_of(FModeles.begin(), FModeles.end(), [](uint32_t n) { return n == 0; }))
    return;
  TCollecteurErreurs LErreurs(AErreur, TitreParametresAnciens(KNom));
  const IPtr<IDonneesAbsencesAvant24> LDonnees = ServiceRequis<IDonneesAbsencesAvant24>(FBaseXiSco);
  // A template number that its table does not hold would leave the motive
  // pointing at nothing.
  const auto Existe = [&](TXiClientServeur_* AXi, uint32_t n, const TChaineRessource& AMessage) {
    if (AXi && AXi->ArticleExiste(n)) return true;
    LErreurs.AjouterMessage(Format(AMessage, {n}));
    return false;
  };
  const uint32_t LLettreAbsence = FModeles[0], LLettreRetard = FModeles[1],
                 LSMSAbsence = FModeles[2], LSMSRetard = FModeles[3];
  if (LLettreAbsence || LSMSAbsence) {
    if (const uint32_t LMotif = LDonnees->MotifAbsenceParDefaut()) {
      const auto LService = ServiceRequis<IServiceMotifAbsenceEleve>(FBaseXiSco);
      if (LLettreAbsence &&
          Existe(FBaseXiSco->XiLettreType(), LLettreAbsence, RS_ModeleLettreInexistant))
        LService->ModifierLettreType(LMotif, LLettreAbsence);
      if (LSMSAbsence && Existe(FBaseXiSco->XiSMSType(), LSMSAbsence, RS_ModeleSMSInexistant))
        LService->ModifierSMSType(LMotif, LSMSAbsence);
    }
  }
  if (LLettreRetard || LSMSRetard) {
    if (const uint32_t LMotif = LDonnees->MotifRetardParDefaut()) {
      const auto LService = ServiceRequis<IServiceMotifRetard>(FBaseXiSco);
      if (LLettreRetard &&
          Existe(FBaseXiSco->XiLettreType(), LLettreRetard, RS_ModeleLettreInexistant))
        LService->ModifierLettreType(LMotif, LLettreRetard);
      if (LSMSRetard && Existe(FBaseXiSco->XiSMSType(), LSMSRetard, RS_ModeleSMSInexistant))
        LService->ModifierSMSType(LMotif, LSMSRetard);
    }
  }
}

void TConvertisseurParametresTachesAutoAvant23::SetPartenaireSocleEnt(int32_t,
                                                                      uint32_t APartenaire) {
  if (APartenaire != 0 && APartenaire <= std::numeric_limits<uint8_t>::max())
    FPartenaire = static_cast<uint8_t>(APartenaire);
}

void TConvertisseurParametresTachesAutoAvant23::Convertir(IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  if (!FBaseXiSco || FPartenaire == 0) return;
  const std::vector<uint32_t> LEtablissements =
      NumerosParametresAnciens(FBaseXiSco->XiEtablissementBase());
  if (LEtablissements.empty()) return;
  TCollecteurErreurs LErreurs(AErreur, TitreParametresAnciens(KNom));
  const auto LService = ServiceRequis<IServiceEtablissementBase>(FBaseXiSco);
  for (uint32_t n : LEtablissements) {
    try {
      LService->ModifierSocleEntPartenaire(n, FPartenaire);
    } catch (const Exception& e) {
      LErreurs.AjouterMessage(Format(RS_EtablissementNonModifie, {n, e.Message()}));
    }
  }
}

}  // namespace tessaron
