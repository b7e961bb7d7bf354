// The assignment service of the users base (IServiceAffectationUtilisateur),
// declared on the users base's frame: one group per user and data server
// (the table's unique index), the administration group given at creation
// only to a user whose AdminPotentiel holds, an assignment moved to another
// existing group, and deleted. Moving an assignment to the administration
// group passes over that rule: the supervisor's alone (the default-article
// refusal otherwise). Each write is notified to the assignments'
// subscribers once committed. Rights are checked at dispatch. Main thread
// only.
#include "foundation/noyau/ChainesRessources.h"
#include "service/base/IntfGroupesUtilisateurs.h"
#include "service/base/ServiceBaseUtilisateurs.h"

namespace tessaron {

namespace service_affectation_utilisateur {

TS_RESOURCESTRING(RS_UtilisateurNonAdministrateur, u"utilisateur non administrateur !!!");

TypeAffectationUtilisateur& Enregistrement(TAppelDeclareUTI& a) {
  return *static_cast<TypeAffectationUtilisateur*>(a.Enregistrement);
}

void ControlerCreation(TAppelDeclareUTI& a) {
  const TypeAffectationUtilisateur& r = Enregistrement(a);
  if (!a.Base->Groupes()->EstGroupeAdministration(r.NumeroGroupeUtilisateurs)) return;
  TypeUtilisateur u;
  a.Base->Utilisateurs()->LireExistant(r.NumeroUtilisateur, u);
  if (!u.AdminPotentiel) throw Exception(Charger(RS_UtilisateurNonAdministrateur));
}

void ControlerChangementGroupe(TAppelDeclareUTI& a) {
  const uint32_t LGroupe = Enregistrement(a).NumeroGroupeUtilisateurs;
  if (a.Base->Groupes()->EstGroupeAdministration(LGroupe) &&
      a.Base->Affectations()->Article(a.Numero).NumeroGroupeUtilisateurs != LGroupe)
    ControlerSessionSuperviseur(a.Base->Affectations());
}

}  // namespace service_affectation_utilisateur

const TDeclarationServiceUTI& DeclarationServiceAffectationUtilisateur() {
  using enum TypeOperationDeclaree;
  using namespace service_affectation_utilisateur;
  static const TDeclarationServiceUTI d{
      .Nom = u"TServiceAffectationUtilisateur",
      .Interface = IServiceAffectationUtilisateur::IID,
      .Table = &TableAffectationsUtilisateurs,
      .Operations = {{.Methode = u"Creer",
                      .Genre = Creation,
                      .ChampsDesParametres = {{u"ANumeroGroupe", u"NumeroGroupeUtilisateurs"}},
                      .Avant = &ControlerCreation},
                     {.Methode = u"ModifierGroupe",
                      .Genre = Modification,
                      .Champ = u"NumeroGroupeUtilisateurs",
                      .Avant = &ControlerChangementGroupe},
                     {.Methode = u"Supprimer", .Genre = Suppression}},
      .Liens = {{u"Creer", u"ANumeroServeurDonnees", &TableServeursDonnees,
                 TypeControleLien::Existant},
                {u"Creer", u"ANumeroUtilisateur", &TableUtilisateurs, TypeControleLien::Existant},
                {u"Creer", u"ANumeroGroupe", &TableGroupesUtilisateurs, TypeControleLien::Existant},
                {u"ModifierGroupe", u"ANumeroGroupe", &TableGroupesUtilisateurs,
                 TypeControleLien::Existant}},
      .Notifier = &NotifierAffectationsUtilisateurs,
  };
  return d;
}
TS_DECLARER_SERVICE_UTI(DeclarationServiceAffectationUtilisateur);

}  // namespace tessaron
