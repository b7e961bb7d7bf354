/*
 * Drops mailing batches as files in a folder per base, and keeps the mailing account as one XML
 * element of the application's settings. Sending checks the base name, makes the folders on demand
 * and writes the stream's bytes under a fresh name. Storing the account changes the shared
 * settings tree in memory first and saves it next, so a failed save has to be undone by hand.
 * Reading the account is tolerant: whatever is absent comes back empty, and no settings file is
 * needed.
 */
#include "school/settings/ImplServiceMailevaCP.h"

#include <sys/stat.h>

#include <cerrno>
#include <string>

#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/SystemeFichiers.h"
#include "foundation/objets/CvFactoryGUID.h"
#include "foundation/serialisation/InformationApplication.h"
#include "foundation/systeme/CvPath.h"
#include "foundation/systeme/XMLUtils.h"
#include "school/base/BaseXiSco.h"
#include "school/base/ServicesInscrits.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/settings/ComposantNomFichier.h"
#include "service/application/PersistanceParametresApplicatif.h"
#include "service/base/ServiceDeclareXi.h"

namespace tessaron {

TS_RESOURCESTRING(RS_NomBaseMailevaInvalide,
                  u"Le nom de la base doit pouvoir nommer un dossier de dépôt Maileva : %s");
TS_RESOURCESTRING(RS_ParametresApplicationAbsents,
                  u"Les paramètres de l'application ne sont pas disponibles");
TS_RESOURCESTRING(RS_IdentifiantsMailevaNonEnregistres,
                  u"Les identifiants Maileva n'ont pas pu être enregistrés");

namespace service_maileva {

constexpr char16_t KElement[] = u"ParamsMaileva";
constexpr char16_t KLogin[] = u"login";
constexpr char16_t KPass[] = u"pass";
constexpr char16_t KDossier[] = u"Maileva";
constexpr mode_t KModeDossier = 0700;
constexpr mode_t KModeLot = 0600;

// The folder AChemin, made when missing; false when it is not a folder or
// cannot be made.
bool AssurerDossier(const UString& AChemin) {
  const std::string n = TPath::VersNatif(AChemin);
  struct stat e {};
  if (SystemeFichiers().EtatChemin(n, &e) == 0) return S_ISDIR(e.st_mode);
  // If another process makes the folder between the check above and this call, the creation fails
  // with EEXIST, which counts as success.
  return SystemeFichiers().CreerDossier(n, KModeDossier) == 0 || errno == EEXIST;
}

// The base's drop folder, made when missing; empty when it cannot be.
UString DossierDepot(const UString& ANomBase) {
  IPtr<IInformationApplication> LInfo = GetInformationApplication();
  const UString LRacine = LInfo ? LInfo->GetRepertoireDonnees() : UString();
  if (LRacine.empty()) return {};
  try {
    // The parent is made before the base's own folder, and each level goes through the checked
    // join, whose refusal is caught below and turned into an empty path.
    const UString LMaileva = TPath::CheminVerifie(LRacine, KDossier);
    if (!AssurerDossier(LMaileva)) return {};
    const UString LBase = TPath::CheminVerifie(LMaileva, ANomBase);
    return AssurerDossier(LBase) ? LBase : UString();
  } catch (const ECheminRefuse&) {
    // A link under the data folder that leads out of it.
    return {};
  }
}

// For writing only: it raises when there is nowhere to store the account, whereas GetIdentifiants
// fetches the settings itself so that their absence reads as no account.
IPtr<IPersistanceParametresApplicatif> Parametres() {
  IPtr<IPersistanceParametresApplicatif> p = GetPersistanceParametresApplicatif();
  if (!p || !p->GetRacine()) throw Exception(Charger(RS_ParametresApplicationAbsents));
  return p;
}

}  // namespace service_maileva

TServiceMailevaCP::TServiceMailevaCP(TListeProxiesServicesInvocables* AListe, TNetBase*,
                                     TBaseXiSco* ABase)
    : TServiceBaseTransactionnel(AListe, ABase) {}

void TServiceMailevaCP::DeclarerProxies() {
  RecenserProxy(CreerProxyServiceDeclare(IServiceMailevaCP::IID, nullptr, KTousTypesDeClient));
}

bool TServiceMailevaCP::Envoyer(const TFluxSerialisable*& AStream, const UString& ANomBase) {
  using namespace service_maileva;
  // The name is judged before the stream: a bad name raises even with a null stream, while a good
  // name with a null stream returns false before any folder is made.
  if (!EstComposantNomFichier(ANomBase))
    throw EArgumentInvalide(Format(Charger(RS_NomBaseMailevaInvalide), {ANomBase}));
  if (!AStream) return false;
  const UString LDossier = DossierDepot(ANomBase);
  if (LDossier.empty()) return false;
  const std::vector<uint8_t>& o = AStream->Octets();
  // A new GUID for each call keeps two batches for the same base from replacing each other.
  const std::string LLot =
      TPath::VersNatif(TPath::CheminVerifie(LDossier, TCvFactoryGUID::CreateGUID()));
  return RemplacerFichier(LLot, KModeLot,
                          std::string_view(reinterpret_cast<const char*>(o.data()), o.size())) == 0;
}

void TServiceMailevaCP::ModifierIdentifiants(const UString& ALogin,
                                             const TypeMotDePasseChiffre& AMotDePasse) {
  using namespace service_maileva;
  IPtr<IPersistanceParametresApplicatif> p = Parametres();
  const TNoeudXML LRacine = p->GetRacine();
  // The element as it was, kept aside to be put back when the save fails.
  TDocumentXML LAncien;
  // The copy goes into a separate document and must be taken before GetElement below touches the
  // live element; with no earlier account it stays an empty root.
  const TNoeudXML LCopie = LAncien.Nouveau(u"ROOT");
  if (TNoeudXML e = ChercherElementParTag(LRacine, KElement))
    TXMLFormateur::AjouterElement(LCopie, e, -1);
  TNoeudXML e;
  p->GetElement(KElement, 1, e, true);
  TXMLFormateur::AjouterElement(e, KLogin, ALogin, -1);
  // An empty password writes no element at all, so a login stored alone reads back with an empty
  // password and IdentifiantsSaisis answers false.
  if (!AMotDePasse.FValeurChiffree.empty())
    TXMLFormateur::AjouterElement(e, KPass, AMotDePasse.VersChaine(), -1);
  if (p->Enregistrer()) return;
  // The new element is removed before the old one is put back, otherwise the tree would hold two.
  // If there was no account before, nothing is put back and the tree ends without the element.
  TXMLFormateur::SupprimerElement(ChercherElementParTag(LRacine, KElement));
  if (TNoeudXML a = ChercherElementParTag(LCopie, KElement))
    TXMLFormateur::AjouterElement(LRacine, a, -1);
  throw Exception(Charger(RS_IdentifiantsMailevaNonEnregistres));
}

void TServiceMailevaCP::GetIdentifiants(UString& ALogin, TypeMotDePasseChiffre& AMotDePasse) {
  using namespace service_maileva;
  // Both outputs are emptied first, so each early return below leaves no value from the caller in
  // them. A login already read is kept when the password is missing or unreadable.
  ALogin.clear();
  AMotDePasse = TypeMotDePasseChiffre();
  IPtr<IPersistanceParametresApplicatif> p = GetPersistanceParametresApplicatif();
  const TNoeudXML LRacine = p ? p->GetRacine() : TNoeudXML();
  const TNoeudXML e = LRacine ? ChercherElementParTag(LRacine, KElement) : TNoeudXML();
  if (!e) return;
  if (TNoeudXML l = ChercherElementParTag(e, KLogin)) ALogin = LireTexteNoeud(l);
  const TNoeudXML m = ChercherElementParTag(e, KPass);
  if (!m) return;
  try {
    AMotDePasse = TypeMotDePasseChiffre::DepuisChaine(LireTexteNoeud(m));
  } catch (const Exception&) {
    // A text edited by hand that is no password: none entered.
    AMotDePasse = TypeMotDePasseChiffre();
  }
}

bool TServiceMailevaCP::IdentifiantsSaisis() {
  UString LLogin;
  TypeMotDePasseChiffre LMotDePasse;
  GetIdentifiants(LLogin, LMotDePasse);
  // Both parts are needed: a login without a password, or a password without a login, counts as
  // not entered.
  return !LLogin.empty() && !LMotDePasse.FValeurChiffree.empty();
}

TS_INSCRIRE_SERVICE(TServiceMailevaCP);

}  // namespace tessaron
