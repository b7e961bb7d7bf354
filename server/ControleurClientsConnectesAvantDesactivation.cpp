/*
 * Stops a deactivation request by an exception while someone is still connected to the server.
 * SetServeur moves the subscription from one server to the next, the event reaches the virtual
 * SurQueryDesactivation through a private forwarder, and the derived class counts the connections
 * and raises. The error class turns the same counts into the text of the question.
 */
#include "server/ControleurClientsConnectesAvantDesactivation.h"

#include <string>

#include "foundation/noyau/Format.h"
#include "foundation/serialisation/InformationApplication.h"
#include "network/EvenementsClientServeur.h"
#include "network/I_Serveur.h"
#include "service/application/InformationApplicationTessaron.h"

namespace tessaron {

namespace {

// Returns nil when there is no server, no event manager or no invoker of the expected type;
// SetServeur then skips the subscription.
IPtr<IInvocateurMultiple<TEvenementQueryDesactivation::TypeBase>> CCInvocateurQueryDesactivation(
    IServeur* AServeur) {
  TGestionnaireInvocateursMultiples* g = AServeur ? AServeur->GetGestionnaireEvenements() : nullptr;
  if (!g) return nullptr;
  IPtr<IInterface> i = g->GetInvocateurMultiple(InfoType<TEvenementQueryDesactivation>());
  return IPtr<IInvocateurMultiple<TEvenementQueryDesactivation::TypeBase>>(
      dynamic_cast<IInvocateurMultiple<TEvenementQueryDesactivation::TypeBase>*>(i.get()));
}

// The application information's name of the process kind AGenre (4 the web
// publication, 3 the relay).
UString CCNomProcess(int32_t AGenre) {
  IPtr<IInformationApplication> i = GetInformationApplication();
  const TypeProduitCorvalis LProduit =
      i ? static_cast<TypeProduitCorvalis>(i->GetProduit()) : PCV_KIV;
  UString LNom = NomApplicationProduit(LProduit, AGenre);
  // The product kinds without a web publication of their own name it after
  // the product.
  if (LNom.empty() && AGenre == 4) LNom = NomApplicationProduit(LProduit, 13) + u".net";
  return LNom;
}

constexpr UStringView KCCFinLigne = u"\r\n";

}  // namespace

// Web publications and relays are not users and are left out, which is why the callers test
// ServeurHttp and Relais separately.
int32_t NombreUtilisateursConnectes(const TypeNbConnectesParGenre& ANb) {
  return ANb.Modification + ANb.Consultation + ANb.ModifRestreinte + ANb.Admin + ANb.Invite +
         ANb.SPR;
}

TControleurClientsConnectesAvantDesactivation::TControleurClientsConnectesAvantDesactivation(
    IPtr<IServeur> AServeur, IPtr<IInterface> AGestionBaseUtilisateurs)
    : TObjetInterfacable(true), FGestionBaseUtilisateurs(std::move(AGestionBaseUtilisateurs)) {
  // FServeur is still nil here, so this first call only subscribes.
  SetServeur(std::move(AServeur));
}

TControleurClientsConnectesAvantDesactivation::~TControleurClientsConnectesAvantDesactivation() {
  // The subscription refers to this object by its bare address, so it has to be removed before the
  // object goes.
  SetServeur(nullptr);
}

void TControleurClientsConnectesAvantDesactivation::SetServeur(IPtr<IServeur> AServeur) {
  const auto LMethode =
      PtrMethode<&TControleurClientsConnectesAvantDesactivation::SurQueryDesactivationEvenement>(
          this);
  // Must come before FServeur is replaced, since the old server's invoker is reached through it.
  // The method pointer is the same for both calls, so the unsubscription matches what was
  // subscribed.
  if (auto i = CCInvocateurQueryDesactivation(FServeur.get())) i->Desabonner(LMethode);
  FServeur = std::move(AServeur);
  if (auto i = CCInvocateurQueryDesactivation(FServeur.get())) i->Abonner(LMethode);
}

void TControleurClientsConnectesAvantDesactivation::SurQueryDesactivation(
    TypeContexteDesactivation&) {}

void TControleurClientsConnectesAvantDesactivationScoServeur::SurQueryDesactivation(
    TypeContexteDesactivation& AContexte) {
  // A request made without VerifierClients passes whatever the counts; this is how a confirmed
  // stop gets through.
  if (!AContexte.VerifierClients || !FServeur) return;
  TypeNbConnectesParGenre LNb;
  FServeur->GetNbConnectesParGenre(LNb);
  if (NombreUtilisateursConnectes(LNb) > 0 || LNb.ServeurHttp > 0 || LNb.Relais > 0)
    throw EErreurArretMiseEnServiceClientsConnectesSco(UString(), LNb);
}

UString EErreurArretMiseEnServiceClientsConnectesSco::MessagePourNbConnectes(
    const TypeNbConnectesParGenre& ANb) const {
  UString LTexte;
  // Adds one sentence and its line end, or nothing for a count of zero or less. With 3 users and 1
  // relay the text is "3 utilisateurs sont connectés.", then the singular relay sentence, then the
  // question, each on its own line.
  const auto Phrase = [&](int32_t ANombre, const UString& AUn, const UString& APlusieurs) {
    if (ANombre == 1)
      LTexte += AUn;
    else if (ANombre > 1)
      LTexte += DepuisUtf8(std::to_string(ANombre)) + u" " + APlusieurs;
    else
      return;
    LTexte += KCCFinLigne;
  };
  Phrase(NombreUtilisateursConnectes(ANb), Charger(RS_CCUnUtilisateurConnecte) + u".",
         Charger(RS_CCUtilisateursConnectes) + u".");
  if (ANb.ServeurHttp > 0) {
    const UString LWeb = CCNomProcess(4);
    // The singular web sentence already carries its full stop in the resource, unlike the others,
    // so none is added to it.
    Phrase(ANb.ServeurHttp, Format(RS_CCBasePublieeInternet, {LWeb}),
           Format(RS_CCSontConnectes, {LWeb}) + u".");
  }
  if (ANb.Relais > 0) {
    const UString LRelais = CCNomProcess(3);
    Phrase(ANb.Relais, Format(RS_CCUnConnecte, {LRelais}) + u".",
           Format(RS_CCSontConnectes, {LRelais}) + u".");
  }
  // The question is asked only if at least one sentence was written; with all counts at zero the
  // text stays empty.
  if (!LTexte.empty()) LTexte += Charger(RS_CCConfirmezArret);
  return LTexte;
}

TS_DECLARER_CLASSE_SERIALISABLE(EErreurArretMiseEnServiceClientsConnectesSco);

}  // namespace tessaron
