// The data-server service of the users base (IServiceServeurDonnees),
// declared on the users base's frame: a creation refused in mono-server
// mode once the table holds a data server, with a GUID no other holds and
// the listening port "49500"; setters of the names and of the publication
// settings (after the table's modification check, the argument stored as
// given); the host binding removed only from a stopped server; a deletion
// that first removes the server's assignments and secondary servers through
// their services (the current data server stays). Each write is notified
// to the data servers' subscribers once committed. Rights are checked at
// dispatch. Main thread only.
#include <vector>

#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/objets/CvFactoryGUID.h"
#include "service/base/IntfGroupesUtilisateurs.h"
#include "service/base/ServiceBaseUtilisateurs.h"
#include "service/hosting/IntfServiceServeurDonnees.h"

namespace tessaron {

namespace service_serveur_donnees {

TS_RESOURCESTRING(RS_PlusieursServeursMonoServeur,
                  u"Impossible de créer plusieurs serveurs données en mono serveur !");
TS_RESOURCESTRING(RS_AssociationServeurNonArrete,
                  u"Impoosible de supprimer l'association au poste hôte si le Serveur n'est "
                  u"pas arrêté");

inline constexpr char16_t CPortTcpEcouteServeurDonnees[] = u"49500";

TypeServeurDonnees& Enregistrement(TAppelDeclareUTI& a) {
  return *static_cast<TypeServeurDonnees*>(a.Enregistrement);
}

// A GUID no data server holds.
UString GUIDLibre(TXiServeurDonnees* t) {
  const std::vector<uint32_t> LServeurs = t->GetNumerosArticles();
  for (;;) {
    UString LGuid = TCvFactoryGUID::CreateGUID();
    bool LPris = false;
    for (uint32_t n : LServeurs) LPris = LPris || t->Article(n).GUID == LGuid;
    if (!LPris) return LGuid;
  }
}

void PreparerCreation(TAppelDeclareUTI& a) {
  TXiServeurDonnees* t = a.Base->ServeursDonnees();
  if (t->ModeMonoServeur() && t->NbArticles() > 0)
    throw Exception(Charger(RS_PlusieursServeursMonoServeur));
  TypeServeurDonnees& r = Enregistrement(a);
  r.GUID = GUIDLibre(t);
  r.ParametresPublication.PortTcpEcoute = CPortTcpEcouteServeurDonnees;
}

// The binding is made again at the next launch (the state service).
void SupprimerAssociationPosteHote(TAppelDeclareUTI& a) {
  TXiServeurDonnees* t = a.Base->ServeursDonnees();
  TServiceBase::ControlerArticleModifiable(t, a.Numero);
  TypeServeurDonnees r;
  t->LireExistant(a.Numero, r);
  if (r.Etat != ES_Arrete) throw Exception(Charger(RS_AssociationServeurNonArrete));
  r.ParametresPublication.AdressesIPLocale.clear();
  r.ParametresPublication.NomMachineLocal.clear();
  t->Modifier(a.Numero, r);
}

// Its assignments, then its secondary servers, each through its service;
// the frame's level makes it one transaction with the deletion.
void SupprimerDependants(TAppelDeclareUTI& a) {
  const std::vector<uint32_t> LAffectations =
      a.Base->Affectations()->GetAffectationsDuServeur(a.Numero);
  if (!LAffectations.empty()) {
    const auto s = ServiceRequis<IServiceAffectationUtilisateur>(a.Base);
    for (uint32_t n : LAffectations) s->Supprimer(n);
  }
  const std::vector<uint32_t> LSecondaires =
      a.Base->ServeursSecondaires()->GetServeursSecondairesDuServeur(a.Numero);
  if (!LSecondaires.empty()) {
    const auto s = ServiceRequis<IServiceServeurSecondaire>(a.Base);
    for (uint32_t n : LSecondaires) s->Supprimer(n);
  }
}

TOperationDeclareeUTI ChampPublication(const char16_t* AMethode, const char16_t* AChamp) {
  return {.Methode = AMethode,
          .Genre = TypeOperationDeclaree::Modification,
          .Champ = UString(u"ParametresPublication.") + AChamp};
}

}  // namespace service_serveur_donnees

const TDeclarationServiceUTI& DeclarationServiceServeurDonnees() {
  using enum TypeOperationDeclaree;
  using namespace service_serveur_donnees;
  static const TDeclarationServiceUTI d{
      .Nom = u"TServiceServeurDonnees",
      .Interface = IServiceServeurDonnees::IID,
      .Table = &TableServeursDonnees,
      .Operations =
          {{.Methode = u"Creer", .Genre = Creation, .Avant = &PreparerCreation},
           {.Methode = u"ModifierNomSysteme", .Genre = Modification},
           {.Methode = u"ModifierNomPublie", .Genre = Modification},
           {.Methode = u"ModifierNomBaseAssociee", .Genre = Modification, .Champ = u"FichierBase"},
           ChampPublication(u"ModifierAdresseIpEcoute", u"AdresseIPEcoute"),
           ChampPublication(u"ModifierPortTcpEcoute", u"PortTcpEcoute"),
           ChampPublication(u"ModifierAdresseIpEcouteAdmin", u"AdresseIPEcouteAdmin"),
           ChampPublication(u"ModifierPortTcpEcouteAdmin", u"PortTcpAdmin"),
           ChampPublication(u"ModifierAdressesIpLocales", u"AdressesIPLocale"),
           ChampPublication(u"ModifierNomMachineLocale", u"NomMachineLocal"),
           ChampPublication(u"ModifierAdressePublique", u"AdressePublique"),
           ChampPublication(u"ModifierPortTcpPublic", u"PortTcpPublic"),
           {.Methode = u"SupprimerAssociationPosteHote",
            .Genre = Modification,
            .Remplacer = &SupprimerAssociationPosteHote},
           {.Methode = u"Supprimer", .Genre = Suppression, .Avant = &SupprimerDependants}},
      .Notifier = &NotifierServeursDonnees,
  };
  return d;
}
TS_DECLARER_SERVICE_UTI(DeclarationServiceServeurDonnees);

}  // namespace tessaron
