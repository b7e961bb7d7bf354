#include "server/RapportErreur.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "database/DisqueVolumeInformations.h"
#include "database/OptionsCommunProduits.h"
#include "foundation/noyau/HorlogeMurale.h"
#include "foundation/objets/AdminJournal.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/objets/JournauxEvenements.h"
#include "foundation/serialisation/InformationApplication.h"
#include "foundation/systeme/CvPath.h"
#include "foundation/systeme/XMLUtils.h"
#include "server/JournauxServeur.h"
#include "service/application/Administrateurs.h"
#include "service/application/ApplicationCorva.h"
#include "service/application/PersistanceParametresApplicatif.h"

namespace tessaron {

namespace {

constexpr char16_t KRapErrElement[] = u"TypeParamRapportErreur";

UString RapErrHexa(uint32_t AAdresse) {
  char t[16];
  std::snprintf(t, sizeof t, "%.8X", AAdresse);
  return DepuisUtf8(t);
}

UString RapErrBooleen(bool AValeur) {
  return AValeur ? u"True" : u"False";
}

UString RapErrCommentaire(UString ATexte) {
  for (char16_t& c : ATexte)
    if (c == u'<' || c == u'>' || c == u'\'') c = u' ';
  return ATexte;
}

// The one manager installed as the frame's journal, and the journal it replaced.
TGestionRapportErreurService* GRapErrInstalle = nullptr;
TJournalErreursApplication GRapErrPrecedent = nullptr;

// The frame may report from any thread; the journals and the report belong
// to the main thread, so other threads' failures reach the previous journal
// only.
void RapErrJournalFrame(const UString& ANomClasse, const UString& AMessage) {
  if (GRapErrPrecedent) GRapErrPrecedent(ANomClasse, AMessage);
  if (GRapErrInstalle && EstThreadPrincipal())
    GRapErrInstalle->GererException(nullptr, {ANomClasse, AMessage, 0});
}

}  // namespace

// ---------------------------------------------------------------------------

TStockagePolitiqueRapportErreur::TStockagePolitiqueRapportErreur(
    IPtr<IPersistanceParametresApplicatif> APersistance)
    : TObjetInterfacable(true), FPersistance(std::move(APersistance)) {}

bool TStockagePolitiqueRapportErreur::GetEnvoiAutomatique() {
  if (!FPersistance) return false;
  try {
    FPersistance->Charger();
    TNoeudXML LRacine = FPersistance->GetRacine();
    bool LValeur = false;
    return LRacine && LireParamRapportErreur(LValeur, LRacine) && LValeur;
  } catch (const std::exception&) {
    // An unreadable value sends nothing.
    return false;
  }
}

void TStockagePolitiqueRapportErreur::SetEnvoiAutomatique(bool AValeur) {
  if (!FPersistance) return;
  TNoeudXML LRacine = FPersistance->GetRacine();
  if (!LRacine) return;
  EcrireParamRapportErreur(AValeur, LRacine);
  FPersistance->Enregistrer();
}

UString TStockagePolitiqueRapportErreur::GetAdresseRapports() {
  if (!FPersistance) return {};
  TNoeudXML LRacine = FPersistance->GetRacine();
  if (!LRacine) return {};
  TNoeudXML LElement = SelectionnerNoeud(LRacine, KRapErrElement);
  return LElement ? LElement.Attribut(u"Adresse") : UString();
}

// ---------------------------------------------------------------------------

std::string DocumentRapportErreur(const TypeContenuRapportErreur& AContenu) {
  TDocumentXML LDocument;
  TNoeudXML LRapport = LDocument.Nouveau(u"RapportErreur");
  LRapport.SetAttribut(u"version", u"1.0");
  TNoeudXML LIdentErreur = AjouterElementXml(LRapport, u"IdentificationErreur", {});
  TNoeudXML LProduit = AjouterElementXml(LIdentErreur, u"Produit", {});
  LProduit.SetAttribut(u"NomProduit", AContenu.NomProduit);
  LProduit.SetAttribut(u"NomComposant", AContenu.NomComposant);
  LProduit.SetAttribut(u"PaysDistrib", AContenu.PaysDistrib);
  TNoeudXML LVersion = AjouterElementXml(LProduit, u"TypeVersion", {});
  for (uint8_t n : AContenu.Version.Numeros)
    AjouterElementXml(LVersion, u"Numero", DepuisUtf8(std::to_string(n)));
  AjouterElementXml(LProduit, u"AdresseErreur", RapErrHexa(AContenu.Adresse));
  TNoeudXML LIdentClient = AjouterElementXml(LRapport, u"IdentificationClient", {});
  AjouterElementXml(LIdentClient, u"IdClient", AContenu.IdClient);
  AjouterElementXml(LIdentClient, u"IdMachine", AContenu.IdMachine);
  AjouterElementXml(LIdentClient, u"Os", AContenu.Os);
  AjouterElementXml(LRapport, u"ClassName", AContenu.NomClasse);
  AjouterElementXml(LRapport, u"CauseTechnique", AContenu.CauseTechnique);
  AjouterElementXml(LRapport, u"Commentaire", RapErrCommentaire(AContenu.Commentaire));
  AjouterElementXml(LRapport, u"FormatDecimal", AContenu.FormatDecimal);
  AjouterElementXml(LRapport, u"DateMachine", AContenu.DateMachine);
  AjouterElementXml(LRapport, u"AffichageCourant", AContenu.AffichageCourant);
  AjouterElementXml(LRapport, u"Debug", RapErrBooleen(AContenu.Debug));
  AjouterElementXml(LRapport, u"DisqueDistant", RapErrBooleen(AContenu.DisqueDistant));
  AjouterElementXml(LRapport, u"Admin", RapErrBooleen(AContenu.Admin));
  return VersUtf8(LDocument.Xml());
}

UString DateMachineRapport(const std::tm& ALocal, int32_t AMillisecondes, int64_t ADecalageUtc) {
  char t[64];
  int n = std::snprintf(t, sizeof t, "%04d-%02d-%02dT%02d:%02d:%02d.%03d", ALocal.tm_year + 1900,
                        ALocal.tm_mon + 1, ALocal.tm_mday, ALocal.tm_hour, ALocal.tm_min,
                        ALocal.tm_sec, AMillisecondes);
  if (ADecalageUtc == 0) {
    std::snprintf(t + n, sizeof t - static_cast<size_t>(n), "Z");
  } else {
    const int64_t LAbsolu = ADecalageUtc < 0 ? -ADecalageUtc : ADecalageUtc;
    std::snprintf(t + n, sizeof t - static_cast<size_t>(n), "%s%.2d:%.2d",
                  ADecalageUtc < 0 ? "-" : "+", static_cast<int>(LAbsolu / 3600),
                  static_cast<int>(LAbsolu % 3600 / 60));
  }
  return DepuisUtf8(t);
}

void RemplirEnvironnementRapport(TypeContenuRapportErreur& AContenu) {
  char LHote[256] = {};
  if (::gethostname(LHote, sizeof LHote - 1) != 0) LHote[0] = 0;
  char LDomaine[256] = {};
  if (::getdomainname(LDomaine, sizeof LDomaine - 1) != 0) LDomaine[0] = 0;
  std::string LMachine = LHote;
  if (LDomaine[0] && std::string_view(LDomaine) != "(none)")
    LMachine += std::string(".") + LDomaine;
  AContenu.IdMachine = DepuisUtf8(LMachine);

  utsname LSysteme{};
  if (::uname(&LSysteme) == 0)
    AContenu.Os = DepuisUtf8(std::string(LSysteme.sysname) + " " + LSysteme.release);

  const std::lconv* LFormat = std::localeconv();
  AContenu.FormatDecimal = LFormat && LFormat->decimal_point && *LFormat->decimal_point
                               ? DepuisUtf8(std::string(1, *LFormat->decimal_point))
                               : UString(u".");

  const timespec LMaintenant = InstantMural();
  std::tm LLocal{};
  ::localtime_r(&LMaintenant.tv_sec, &LLocal);
  AContenu.DateMachine = DateMachineRapport(
      LLocal, static_cast<int32_t>(LMaintenant.tv_nsec / 1000000), LLocal.tm_gmtoff);

  uint32_t LTypeDisque = DRIVE_UNKNOWN;
  AContenu.DisqueDistant = TDisqueInfos::GetTypeDisqueAvecGestionDroits(
                               TPath::RepertoireExecutable(true), LTypeDisque) &&
                           LTypeDisque == DRIVE_REMOTE;
  AContenu.Admin = EstMembreAdministrateurs();
  AContenu.Debug = OptionsCommunProduits().debug;
}

// ---------------------------------------------------------------------------

void TServiceRapportErreur::Envoyer(const UString& AUrl, std::string ADocument) {
  IPtr<TServiceRapportErreur> LService = Nouveau<TServiceRapportErreur>();
  LService->SetThread(std::make_unique<TThreadRequeteHttp>(
      AUrl, std::vector<uint8_t>(ADocument.begin(), ADocument.end()),
      u"Content-Type: application/xml; charset=\"utf-8\"", u"POST"));
  LService->Demarrer();
}

// ---------------------------------------------------------------------------

TGestionRapportErreur::TGestionRapportErreur(IPtr<IInformationApplication> AInformation)
    : TObjetInterfacable(true), FInformation(std::move(AInformation)) {}

TypeContenuRapportErreur TGestionRapportErreur::ContenuRapport(
    const TypeExceptionRapportee& AException, const UString& ACommentaire) {
  TypeContenuRapportErreur c;
  if (FInformation) {
    c.NomProduit = FInformation->GetNomProduitRapport();
    c.NomComposant = FInformation->GetIdentifiantGenre();
    c.PaysDistrib = FInformation->GetCodePays();
    c.Version = FInformation->GetVersion();
  }
  c.Adresse = AException.Adresse;
  c.NomClasse = AException.NomClasse;
  c.CauseTechnique = AException.Message;
  c.Commentaire = ACommentaire;
  c.AffichageCourant = GetAffichageCourant();
  RemplirEnvironnementRapport(c);
  return c;
}

void TGestionRapportErreur::EnvoyerRapport(const TypeExceptionRapportee& AException,
                                           const UString& ACommentaire, const UString& AUrl) {
  if (AUrl.empty()) return;
  try {
    TServiceRapportErreur::Envoyer(AUrl,
                                   DocumentRapportErreur(ContenuRapport(AException, ACommentaire)));
  } catch (...) {
    // A report that cannot be prepared is dropped.
  }
}

// ---------------------------------------------------------------------------

TGestionRapportErreurService::TGestionRapportErreurService(
    IPtr<IInformationApplication> AInformation, IPtr<IStockagePolitiqueRapportErreur> APolitique,
    IPtr<IJournauxEvenements> AJournaux, IPtr<IAdminJournalEvenement> AAdminJournal,
    IPtr<IJournalException> AJournalException)
    : TGestionRapportErreur(std::move(AInformation)),
      FPolitique(std::move(APolitique)),
      FJournaux(std::move(AJournaux)),
      FAdminJournal(std::move(AAdminJournal)),
      FJournalException(std::move(AJournalException)) {
  if (!GRapErrInstalle) {
    GRapErrInstalle = this;
    GRapErrPrecedent = InstallerJournalErreursApplication(&RapErrJournalFrame);
    FInstalle = true;
  }
}

TGestionRapportErreurService::~TGestionRapportErreurService() {
  if (!FInstalle) return;
  InstallerJournalErreursApplication(GRapErrPrecedent);
  GRapErrInstalle = nullptr;
  GRapErrPrecedent = nullptr;
}

UString TGestionRapportErreurService::AdresseRapports() {
  const TypeOptionsCommunProduitsUrlActive& LTest = OptionsCommunProduits().RapportErreurTest;
  if (LTest.urlactive) return LTest.url;
  return FPolitique ? FPolitique->GetAdresseRapports() : UString();
}

void TGestionRapportErreurService::GererException(IInterface*,
                                                  const TypeExceptionRapportee& AException) {
  const UString LTexte =
      AException.NomClasse + u" - " + AException.Message + u" - " + RapErrHexa(AException.Adresse);
  try {
    if (FJournalException)
      FJournalException->EcrireException(AException.NomClasse, AException.Message,
                                         u"TRiruzuzeridErizediRaz.OnGestionExceptionApplication",
                                         AException.Adresse);
  } catch (...) {
  }
  try {
    if (FAdminJournal) FAdminJournal->AjouterEvenement(u"TRACE", 2, LTexte);
  } catch (...) {
  }
  try {
    if (FJournaux)
      FJournaux->AjouterEvenement(u"Base", u"Anomalie", 1, LTexte, u"Application Exception");
  } catch (...) {
  }
  try {
    if (FPolitique && FPolitique->GetEnvoiAutomatique())
      EnvoyerRapport(AException, {}, AdresseRapports());
  } catch (...) {
  }
}

}  // namespace tessaron
