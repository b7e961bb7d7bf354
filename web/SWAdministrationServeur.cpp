#include "web/SWAdministrationServeur.h"

#include <limits>

#include "database/BaseXiUTI.h"
#include "database/MotDePasseChiffre.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "foundation/objets/AdminJournal.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/systeme/XMLUtils.h"
#include "network/I_Serveur.h"
#include "network/ParametreSecuriteClientServeur.h"
#include "service/GestionStatistiquesHebergement.h"
#include "web/FiltreFailleXSS.h"
#include "web/MoteurSoap.h"

namespace tessaron {

namespace {

TS_RESOURCESTRING(RS_SWADeblocageIP, u"Déblocage des IP suspendues");
TS_RESOURCESTRING(RS_SWAEchecDeblocageIP, u"Echec lors du déblocage des IP suspendues  (%s)");
TS_RESOURCESTRING(RS_SWAAttributionMDPSPR, u"Attribution du mot de passe SPR");
TS_RESOURCESTRING(RS_SWAEchecAttributionMDPSPR, u"Echec lors de l'attribution du mot de passe SPR");
TS_RESOURCESTRING(RS_SWAMotDePasseCourt, u"Le mot de passe doit comprendre au moins %d caractères");
TS_RESOURCESTRING(RS_SWAServiceSecuriteAbsent, u"Les paramètres de sécurité client/serveur ne sont pas disponibles");
TS_RESOURCESTRING(RS_SWABaseUtilisateursAbsente, u"Aucune base des utilisateurs n'est chargée");
TS_RESOURCESTRING(RS_SWAPageJournal, u"Page de journal hors limites : %s");

constexpr char16_t KCategorieSWA[] = u"HIST";

IPtr<IAdminParametresSecuriteClientServeur> SecuriteSWA() {
  IPtr<IAdminParametresSecuriteClientServeur> r = GetAdminParametresSecuriteClientServeur();
  if (!r) throw Exception(Charger(RS_SWAServiceSecuriteAbsent));
  return r;
}

void JournaliserSWA(int32_t AStatut, const UString& AMessage) {
  if (IPtr<IAdminJournalEvenement> j = GetAdminJournalEvenement()) j->AjouterEvenement(KCategorieSWA, AStatut, AMessage);
}

// The message of the exception being handled.
UString MessageEchecSWA() {
  try {
    throw;
  } catch (const Exception& e) {
    return e.Message();
  } catch (const std::exception& e) {
    return DepuisUtf8(e.what());
  } catch (...) {
    return u"?";
  }
}

bool BlancSWA(char16_t c) { return c <= u' '; }

UString RogneSWA(const UString& ATexte) {
  size_t d = 0, f = ATexte.size();
  while (d < f && BlancSWA(ATexte[d])) ++d;
  while (f > d && BlancSWA(ATexte[f - 1])) --f;
  return ATexte.substr(d, f - d);
}

// A report document: the declaration and ARacine, filled by ARemplir; a
// failure adds "EXCEPTION" with its message. Never raises.
UString RapportSWA(UStringView ARacine, const std::function<void(const TNoeudXML&)>& ARemplir) {
  try {
    TDocumentXML d;
    TNoeudXML r = d.Nouveau(ARacine);
    if (ARemplir) {
      try {
        ARemplir(r);
      } catch (...) {
        const UString m = MessageEchecSWA();
        r.CreerFils(ELEMENT_NODE, u"EXCEPTION").CreerFils(TEXT_NODE, m);
      }
    }
    return d.Xml();
  } catch (...) {
    return u"EXCEPTION = " + MessageEchecSWA();
  }
}

}  // namespace

UString TSWParametresSecurite::GetParametres() { return SecuriteSWA()->GetParametres(); }
UString TSWParametresSecurite::GetInfosSurveillance() { return SecuriteSWA()->GetInfosSurveillance(); }

void TSWParametresSecurite::Initialiser(const UString& ADonnees) {
  IPtr<IAdminParametresSecuriteClientServeur> s = SecuriteSWA();
  s->Initialiser(TFiltreFailleXSS::FiltrePourParametreSecuriteClientServeur(ADonnees, u""));
}

void TSWParametresSecurite::EffacerBlackList() {
  try {
    if (IPtr<IServeur> s = GetExtensionTypee<IServeur>()) s->EffacerBlackListe();
    JournaliserSWA(0, Charger(RS_SWADeblocageIP));
  } catch (...) {
    throw Exception(Format(RS_SWAEchecDeblocageIP, {MessageEchecSWA()}));
  }
}

bool TSWParametresSecurite::GetModePasDeBlacklistage() { return SecuriteSWA()->GetModePasDeBlacklistage(); }
void TSWParametresSecurite::SetModePasDeBlacklistage(bool AValeur) { SecuriteSWA()->SetModePasDeBlacklistage(AValeur); }
bool TSWParametresSecurite::GetModeBlacklistageMachine() { return SecuriteSWA()->GetModeBlacklistageMachine(); }
void TSWParametresSecurite::SetModeBlacklistageMachine(bool AValeur) {
  SecuriteSWA()->SetModeBlacklistageMachine(AValeur);
}

void TSWGestionUtilisateurs::SetMotDePasseSPR(const UString& AMotDePasse) {
  // The users base trims what it stores: the length is checked on that.
  const UString LClair = RogneSWA(AMotDePasse);
  if (LClair.size() < CLongueurMinimaleMotDePasseSPRSW)
    throw EExceptionSoapDistante(u"REMotDePasseNonValide", 0,
                                 Format(RS_SWAMotDePasseCourt, {static_cast<int32_t>(CLongueurMinimaleMotDePasseSPRSW)}));
  try {
    TBaseXiUTI* LBase = GetBaseUtilisateurs();
    if (!LBase) throw Exception(Charger(RS_SWABaseUtilisateursAbsente));
    TypeMotDePasseChiffre LMotDePasse;
    LMotDePasse.SetEnClair(LClair);
    if (!ModifierMotDePasseUtilisateur(LBase, LBase->Utilisateurs()->NumeroSuperviseur(), LMotDePasse, true))
      throw Exception(Charger(RS_SWAEchecAttributionMDPSPR));
    JournaliserSWA(0, Charger(RS_SWAAttributionMDPSPR));
  } catch (...) {
    // Reported, not hidden: the caller must not believe the change made.
    const UString LMessage = MessageEchecSWA();
    try {
      JournaliserSWA(2, Charger(RS_SWAEchecAttributionMDPSPR));
    } catch (...) {
    }
    throw Exception(LMessage);
  }
}

void TSWHistoriqueAdministration::AjouterEvenement(const UString& ACategorie, int32_t AStatut,
                                                   const UString& AMessage) {
  if (IPtr<IAdminJournalEvenement> j = GetAdminJournalEvenement()) j->AjouterEvenement(ACategorie, AStatut, AMessage);
}

UString TSWHistoriqueAdministration::GetJournal(const std::vector<UString>& ACategories, uint32_t AIndex) {
  IPtr<IAdminJournalEvenement> j = GetAdminJournalEvenement();
  if (!j) return {};
  if (AIndex > static_cast<uint32_t>(std::numeric_limits<int32_t>::max()))
    throw Exception(Format(RS_SWAPageJournal, {DepuisUtf8(std::to_string(AIndex))}));
  return j->GetJournalXML(ACategories, static_cast<int32_t>(AIndex));
}

void TSWGestionStatistiques::DefinirParametresExportLogJournaliers(const TypeParametresExportLog& AParametres) {
  if (IPtr<IGestionStatistiquesHebergement> s = GetExtensionTypee<IGestionStatistiquesHebergement>())
    s->DefinirParametres(AParametres.Actif, AParametres.Destination, false, AParametres.Heure / 1440.0);
}

UString TSWAdminSurveillance::GetInformations() { return RapportSWA(u"ROOT", FSources.Informations); }
UString TSWAdminSurveillance::GetStatistiques() { return RapportSWA(u"statistiques", FSources.Statistiques); }

UString TSWAdminSurveillance::GetRapportVerificateurBase() {
  if (!FSources.VerifierBase) return {};
  try {
    const std::optional<UString> r = FSources.VerifierBase();
    if (!r) return {};
    return r->empty() ? UString(u"AUCUNE ERREUR !!!!") : *r;
  } catch (...) {
    return u"EXCEPTION = " + MessageEchecSWA();
  }
}

void EnregistrerPortsSWAdministration(TRegistreSoap& ARegistre, std::function<TSourcesSurveillanceSW()> ASources) {
  EnregistrerPortSoap_ISWParametresSecurite(ARegistre, [] { return IPtr<ISWParametresSecurite>(Nouveau<TSWParametresSecurite>()); });
  EnregistrerPortSoap_ISWGestionUtilisateurs(ARegistre,
                                             [] { return IPtr<ISWGestionUtilisateurs>(Nouveau<TSWGestionUtilisateurs>()); });
  EnregistrerPortSoap_ISWHistoriqueAdministration(
      ARegistre, [] { return IPtr<ISWHistoriqueAdministration>(Nouveau<TSWHistoriqueAdministration>()); });
  EnregistrerPortSoap_ISWGestionStatistiques(
      ARegistre, [] { return IPtr<ISWGestionStatistiques>(Nouveau<TSWGestionStatistiques>()); });
  EnregistrerPortSoap_ISWSurveillanceServeur(ARegistre, [ASources] {
    return IPtr<ISWSurveillanceServeur>(Nouveau<TSWAdminSurveillance>(ASources ? ASources() : TSourcesSurveillanceSW{}));
  });
}

}  // namespace tessaron
