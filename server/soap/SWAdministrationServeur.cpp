/*
 * Answers the administration calls on security, journal, log export and monitoring by handing each
 * to a service, and registers these port types. A registration pairs a port's description with a
 * factory, which makes the object that serves a call. An absent service is treated in three ways:
 * the security settings raise an exception, the journal and statistics calls do nothing or answer
 * empty, and the monitoring reports come back bare or empty. Monitoring objects differ from the
 * others in carrying the source functions they were built with, and they write failures into their
 * text instead of raising them.
 */
#include "server/soap/SWAdministrationServeur.h"

#include <limits>

#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "foundation/objets/AdminJournal.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/systeme/XMLUtils.h"
#include "network/I_Serveur.h"
#include "network/ParametreSecuriteClientServeur.h"
#include "server/soap/SWAntiVirus.h"
#include "service/hosting/GestionStatistiquesHebergement.h"
#include "web/AdministrationSoap.h"
#include "web/FiltreFailleXSS.h"
#include "web/MoteurSoap.h"

namespace tessaron {

namespace {

TS_RESOURCESTRING(RS_SWADeblocageIP, u"Déblocage des IP suspendues");
TS_RESOURCESTRING(RS_SWAEchecDeblocageIP, u"Echec lors du déblocage des IP suspendues  (%s)");
TS_RESOURCESTRING(RS_SWAServiceSecuriteAbsent,
                  u"Les paramètres de sécurité client/serveur ne sont pas disponibles");
TS_RESOURCESTRING(RS_SWAPageJournal, u"Page de journal hors limites : %s");

// Used for the entries this unit writes itself; TSWHistoriqueAdministration passes on its caller's
// category instead.
constexpr char16_t KCategorieSWA[] = u"HIST";

IPtr<IAdminParametresSecuriteClientServeur> SecuriteSWA() {
  IPtr<IAdminParametresSecuriteClientServeur> r = GetAdminParametresSecuriteClientServeur();
  if (!r) throw Exception(Charger(RS_SWAServiceSecuriteAbsent));
  return r;
}

// Without a journal the entry is dropped silently, so the operation being recorded does not fail
// for that.
void JournaliserSWA(int32_t AStatut, const UString& AMessage) {
  if (IPtr<IAdminJournalEvenement> j = GetAdminJournalEvenement())
    j->AjouterEvenement(KCategorieSWA, AStatut, AMessage);
}

// The message of the exception being handled.
UString MessageEchecSWA() {
  // Rethrows the current exception to sort it by type, so this may be called only from within a
  // catch block: with no exception in flight, the bare throw ends the program through
  // std::terminate. Exception comes first so that its Message is used directly, without the UTF-8
  // conversion that what() needs.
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

// A report document: the declaration and ARacine, filled by ARemplir; a
// failure adds "EXCEPTION" with its message. Never raises.
UString RapportSWA(UStringView ARacine, const std::function<void(const TNoeudXML&)>& ARemplir) {
  // Two levels of try: a failure of ARemplir keeps the document, with whatever was already filled
  // in, and adds the "EXCEPTION" element; a failure of the document itself leaves only the plain
  // text "EXCEPTION = ...", which is not XML. A null ARemplir gives the bare root.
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

UString TSWParametresSecurite::GetParametres() {
  return SecuriteSWA()->GetParametres();
}
UString TSWParametresSecurite::GetInfosSurveillance() {
  return SecuriteSWA()->GetInfosSurveillance();
}

void TSWParametresSecurite::Initialiser(const UString& ADonnees) {
  IPtr<IAdminParametresSecuriteClientServeur> s = SecuriteSWA();
  // The filter keeps no blank, so it would make the text's first item,
  // "version 1.0", one that the service refuses: that item is kept as it
  // is, the rest filtered.
  const UString LEntete = UString(KVersionParametresSecurite) + u";";
  // The match must be exact and at the very start; otherwise the whole text goes through the
  // filter. For "version 1.0;a b" the filter receives only "a b", and the first 12 characters are
  // put back in front.
  if (ADonnees.starts_with(LEntete))
    s->Initialiser(LEntete + TFiltreFailleXSS::FiltrePourParametreSecuriteClientServeur(
                                 UStringView(ADonnees).substr(LEntete.size()), u""));
  else
    s->Initialiser(TFiltreFailleXSS::FiltrePourParametreSecuriteClientServeur(ADonnees, u""));
}

// Success is journalled only once the server call has returned. The catch covers both steps, so a
// failing journal is reported as a failed release too, with the first message between the
// parentheses; the failure itself is not journalled here.
void TSWParametresSecurite::EffacerBlackList() {
  try {
    if (IPtr<IServeur> s = GetExtensionTypee<IServeur>()) s->EffacerBlackListe();
    JournaliserSWA(0, Charger(RS_SWADeblocageIP));
  } catch (...) {
    throw Exception(Format(RS_SWAEchecDeblocageIP, {MessageEchecSWA()}));
  }
}

bool TSWParametresSecurite::GetModePasDeBlacklistage() {
  return SecuriteSWA()->GetModePasDeBlacklistage();
}
void TSWParametresSecurite::SetModePasDeBlacklistage(bool AValeur) {
  SecuriteSWA()->SetModePasDeBlacklistage(AValeur);
}
bool TSWParametresSecurite::GetModeBlacklistageMachine() {
  return SecuriteSWA()->GetModeBlacklistageMachine();
}
void TSWParametresSecurite::SetModeBlacklistageMachine(bool AValeur) {
  SecuriteSWA()->SetModeBlacklistageMachine(AValeur);
}

void TSWHistoriqueAdministration::AjouterEvenement(const UString& ACategorie, int32_t AStatut,
                                                   const UString& AMessage) {
  if (IPtr<IAdminJournalEvenement> j = GetAdminJournalEvenement())
    j->AjouterEvenement(ACategorie, AStatut, AMessage);
}

UString TSWHistoriqueAdministration::GetJournal(const std::vector<UString>& ACategories,
                                                uint32_t AIndex) {
  IPtr<IAdminJournalEvenement> j = GetAdminJournalEvenement();
  if (!j) return {};
  // The service takes a signed index. 2147483647 still passes, while 2147483648 would turn
  // negative in the cast and is refused. The test comes after the one for the journal, so without
  // a journal even such an index answers empty.
  if (AIndex > static_cast<uint32_t>(std::numeric_limits<int32_t>::max()))
    throw Exception(Format(RS_SWAPageJournal, {DepuisUtf8(std::to_string(AIndex))}));
  return j->GetJournalXML(ACategories, static_cast<int32_t>(AIndex));
}

void TSWGestionStatistiques::DefinirParametresExportLogJournaliers(
    const TParametresExportLog& AParametres) {
  // Dividing by 1440.0 gives a fraction of a day in floating point: 360 becomes 0.25, where a
  // whole-number division would give 0.
  if (IPtr<IGestionStatistiquesHebergement> s =
          GetExtensionTypee<IGestionStatistiquesHebergement>())
    s->DefinirParametres(AParametres.Actif, AParametres.Destination, false,
                         AParametres.Heure / 1440.0);
}

UString TSWAdminSurveillance::GetInformations() {
  return RapportSWA(u"ROOT", FSources.Informations);
}
UString TSWAdminSurveillance::GetStatistiques() {
  return RapportSWA(u"statistiques", FSources.Statistiques);
}

UString TSWAdminSurveillance::GetRapportVerificateurBase() {
  // An unset source and a nullopt result both answer "", while an empty report becomes the "AUCUNE
  // ERREUR" text, so a caller can tell a base not checked from one without errors.
  if (!FSources.VerifierBase) return {};
  try {
    const std::optional<UString> r = FSources.VerifierBase();
    if (!r) return {};
    return r->empty() ? UString(u"AUCUNE ERREUR !!!!") : *r;
  } catch (...) {
    return u"EXCEPTION = " + MessageEchecSWA();
  }
}

void EnregistrerPortsSWAdministration(TEnregistrementSoapAdmin& AEnregistrement,
                                      std::function<TSourcesSurveillanceSW()> ASources) {
  EnregistrerPortSWAntiVirus(AEnregistrement);
  AEnregistrement.Enregistrer(DescriptionPortSoap_ISWParametresSecurite(), [](TRegistreSoap& r) {
    EnregistrerPortSoap_ISWParametresSecurite(
        r, [] { return IPtr<ISWParametresSecurite>(Nouveau<TSWParametresSecurite>()); });
  });
  AEnregistrement.Enregistrer(
      DescriptionPortSoap_ISWHistoriqueAdministration(), [](TRegistreSoap& r) {
        EnregistrerPortSoap_ISWHistoriqueAdministration(r, [] {
          return IPtr<ISWHistoriqueAdministration>(Nouveau<TSWHistoriqueAdministration>());
        });
      });
  AEnregistrement.Enregistrer(DescriptionPortSoap_ISWGestionStatistiques(), [](TRegistreSoap& r) {
    EnregistrerPortSoap_ISWGestionStatistiques(
        r, [] { return IPtr<ISWGestionStatistiques>(Nouveau<TSWGestionStatistiques>()); });
  });
  // ASources is captured by value at both levels because the factory runs after this function has
  // returned. It is called in the factory, so each object gets the sources of that moment; when it
  // is empty, a default structure with null functions is used.
  AEnregistrement.Enregistrer(
      DescriptionPortSoap_ISWSurveillanceServeur(), [ASources](TRegistreSoap& r) {
        EnregistrerPortSoap_ISWSurveillanceServeur(r, [ASources] {
          return IPtr<ISWSurveillanceServeur>(
              Nouveau<TSWAdminSurveillance>(ASources ? ASources() : TSourcesSurveillanceSW{}));
        });
      });
}

}  // namespace tessaron
