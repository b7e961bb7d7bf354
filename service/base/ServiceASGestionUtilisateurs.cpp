// The administration service of the users base.
#include "service/base/ServiceASGestionUtilisateurs.h"

#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "foundation/objets/AdminJournal.h"
#include "invocation/ProxyGeneriqueServiceInvocable.h"

namespace tessaron {

TS_RESOURCESTRING(RS_MotDePasseTropCourt,
                  u"Le mot de passe doit comprendre au moins %d caractères");
TS_RESOURCESTRING(RS_AttributionMotDePasseSPR, u"Attribution du mot de passe SPR");
TS_RESOURCESTRING(RS_EchecAttributionMotDePasseSPR,
                  u"Echec lors de l'attribution du mot de passe SPR");

namespace {

// The journal is optional: without one the event is dropped and the password operation goes on
// unchanged.
void JournaliserMotDePasseSPR(int32_t AStatut, const TChaineRessource& ATexte) {
  if (auto j = GetAdminJournalEvenement()) j->AjouterEvenement(u"HIST", AStatut, Charger(ATexte));
}

}  // namespace

void TServiceASGestionUtilisateurs::DeclarerProxies() {
  RecenserProxy(Nouveau<TProxyGeneriqueServiceInvocable>(
      InfoServiceInvocable<IServiceASGestionUtilisateurs>(), false, KTousTypesDeClient));
}

void TServiceASGestionUtilisateurs::AffecterMotDePasseSPR(const UString& AMotDePasse) {
  const TypeMotDePasseChiffre LMotDePasse = TypeMotDePasseChiffre::DepuisChaine(AMotDePasse);
  // The length is that of the clear text, not of the string received: 7 characters raise, 8 pass.
  // Standing before the try block, this refusal never reaches the handler that writes the failure
  // event.
  if (LMotDePasse.GetEnClair().size() < static_cast<size_t>(CLongueurMinimaleMotDePasseSPR))
    throw Exception(Format(RS_MotDePasseTropCourt, {CLongueurMinimaleMotDePasseSPR}));
  // A missing base, a refused change and an exception from below all leave through the one
  // handler, so each gets the status 2 event.
  try {
    TBaseXiUTI* LBase = FBase ? FBase : GetBaseUtilisateurs();
    if (!LBase) throw Exception(Charger(RS_BaseUtilisateursAbsente));
    // A refused change is a failure, journalled and raised as such.
    if (!ModifierMotDePasseUtilisateur(LBase, LBase->Utilisateurs()->NumeroSuperviseur(),
                                       LMotDePasse, true))
      throw Exception(Charger(RS_EchecAttributionMotDePasseSPR));
    JournaliserMotDePasseSPR(0, RS_AttributionMotDePasseSPR);
  } catch (...) {
    JournaliserMotDePasseSPR(2, RS_EchecAttributionMotDePasseSPR);
    // The bare throw passes on the same exception with its own type, so the caller still sees the
    // precise cause.
    throw;
  }
}

bool TAutorisationSuperUtilisateur::AutoriserInvocation(const TGUID& AIdentifiantListe,
                                                        IProxyServiceInvocable* AProxy,
                                                        int32_t AIndiceMethode,
                                                        const UString& ADroit) {
  // The base is looked up and the password state read again at each call, so this grant stops as
  // soon as a password is defined, with no object to rebuild. With no base loaded the condition
  // fails and the channel decides.
  if (ADroit == CDroitSuperUtilisateur) {
    TBaseXiUTI* LBase = FBase ? FBase : GetBaseUtilisateurs();
    if (LBase && !LBase->Utilisateurs()->MotDePasseSuperviseurDefini()) return true;
  }
  // Reached for other rights, and for the super-user's right once a password exists. A null
  // channel answers false, so the call is refused.
  return FCanal && FCanal->AutoriserInvocation(AIdentifiantListe, AProxy, AIndiceMethode, ADroit);
}

}  // namespace tessaron
