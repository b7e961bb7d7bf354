// The user service of the users base: its declaration on the frame and the
// hooks where it departs from the pattern.
#include "service/base/ServiceUtilisateur.h"

#include <vector>

#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "service/base/IntfGroupesUtilisateurs.h"
#include "service/base/IntfServiceVoviVev.h"

namespace tessaron {

namespace service_utilisateur {

TS_RESOURCESTRING(RS_GenreUniqueExistant, u"Un utilisateur de ce genre \"unique\" existe déjà !!");
TS_RESOURCESTRING(RS_UtilisateurSansNom, u"Un utilisateur doit avoir un nom !!");
TS_RESOURCESTRING(RS_UtilisateurLoginVide, u"Un utilisateur ne peut pas avoir un login vide !!");
TS_RESOURCESTRING(RS_ModificationMotDePasseRefusee,
                  u"Autorisation de modification du mot de passe refusée");
TS_RESOURCESTRING(RS_CASAffecteAUnAutre,
                  u"Modification de l'identifiant CAS interdite car déjà affecté à un autre "
                  u"utilisateur");
TS_RESOURCESTRING(RS_CASDejaRenseigne,
                  u"Modification de l'identifiant CAS interdite car une valeur est déjà "
                  u"renseignée");

// The record the call is about to write, handed out by reference: what a hook changes in it goes
// into the write, as ControlerCreation does with MDPModifiable. The cast is unchecked, so these
// hooks suit only a declaration whose records are TypeUtilisateur.
TypeUtilisateur& Enregistrement(TAppelDeclareUTI& a) {
  return *static_cast<TypeUtilisateur*>(a.Enregistrement);
}

// The user as the table holds him before the write, under the number the call targets. Compare it
// with Enregistrement to see what the call changes.
const TypeUtilisateur& Stocke(TAppelDeclareUTI& a) {
  return a.Base->Utilisateurs()->Article(a.Numero);
}

// The first user of kind AGenre, 0 when none.
uint32_t UtilisateurDeGenre(TXiUtilisateur* t, TypeGenreUtilisateur AGenre) {
  // A linear scan of the table; 0 can mean "none" only because no user bears the number 0.
  for (uint32_t n : t->GetNumerosArticles())
    if (t->Article(n).GenreUtilisateur == AGenre) return n;
  return 0;
}

// The user holding that CAS identifier other than ASauf, 0 when none.
uint32_t AutreUtilisateurDeCAS(TXiUtilisateur* t, const UString& AIdentifiant, uint32_t ASauf) {
  // ASauf is left out so that giving a user the identifier he already has is not taken for a
  // conflict with himself.
  for (uint32_t n : t->GetNumerosArticles())
    if (n != ASauf && t->Article(n).IdentifiantCAS == AIdentifiant) return n;
  return 0;
}

void ControlerNom(const UString& ANom) {
  if (ANom.empty()) throw Exception(Charger(RS_UtilisateurSansNom));
}

// A container that cannot be read raises the error of encrypted values.
void ControlerLogin(const TypeLoginChiffre& ALogin) {
  if (ALogin.GetEnClair().empty()) throw Exception(Charger(RS_UtilisateurLoginVide));
}

// Tells about the user the call targets, not the connected one; the latter is what
// SessionSuperviseur and ControlerSessionSuperviseur look at.
bool EstSuperviseur(TAppelDeclareUTI& a) {
  return Stocke(a).GenreUtilisateur == GU_SuperUtilisateur;
}

// The kinds but GU_Standard are unique; the supervisor may change his own
// password from the start.
void ControlerCreation(TAppelDeclareUTI& a) {
  TypeUtilisateur& r = Enregistrement(a);
  // The new record must not be in the table yet, or the scan would find it and refuse it. If user
  // 5 is already the GU_SuperUtilisateur, a second one gets 5 back and is refused; a GU_Standard
  // creation skips the scan altogether.
  if (r.GenreUtilisateur != GU_Standard &&
      UtilisateurDeGenre(a.Base->Utilisateurs(), r.GenreUtilisateur) != 0)
    throw Exception(Charger(RS_GenreUniqueExistant));
  ControlerNom(r.Nom);
  ControlerLogin(r.LoginUtilisateur);
  // Set after the checks and straight in the record being created, so it overrides whatever value
  // the record came with.
  if (r.GenreUtilisateur == GU_SuperUtilisateur) r.MDPModifiable = true;
}

void ControlerModificationNom(TAppelDeclareUTI& a) {
  ControlerNom(Enregistrement(a).Nom);
}

// The supervisor's login never changes: logins find him.
void ControlerModificationLogin(TAppelDeclareUTI& a) {
  // The empty login is tested first, so it gets its own message even when the target is the
  // supervisor, whose change would be refused on the next line anyway.
  ControlerLogin(Enregistrement(a).LoginUtilisateur);
  if (EstSuperviseur(a)) TServiceBase::LeverArticleParDefaut(a.Base->Utilisateurs());
}

// The supervisor's for any user; the user's own while he may change it.
void ControlerModificationMotDePasse(TAppelDeclareUTI& a) {
  // The supervisor's session is accepted before the target's record is looked at, so MDPModifiable
  // never binds him. For anyone else both conditions must hold: user 7 changing the password of 8
  // is refused, and so is user 7 changing his own while his stored flag is false.
  if (SessionSuperviseur()) return;
  if (ArticleUtilisateurConnecte() == a.Numero && Stocke(a).MDPModifiable) return;
  throw Exception(Charger(RS_ModificationMotDePasseRefusee));
}

// What only the supervisor changes of his own record.
void ControlerChampSuperviseur(TAppelDeclareUTI& a) {
  // For any other target this does nothing: the rights checked at dispatch are then the only
  // filter.
  if (EstSuperviseur(a)) ControlerSessionSuperviseur(a.Base->Utilisateurs());
}

// Set once: a value held by another user, or one replacing another
// non-empty value, is refused; clearing is always accepted.
void ControlerModificationCAS(TAppelDeclareUTI& a) {
  // Placed before the test for an empty value, so that clearing the supervisor's identifier also
  // needs his own session.
  ControlerChampSuperviseur(a);
  const UString& LNouveau = Enregistrement(a).IdentifiantCAS;
  // This return is needed for more than speed: many users may have no identifier, and the search
  // below would take the first of them for another holder of the empty value.
  if (LNouveau.empty()) return;
  // Searched before the stored value is compared, so a value held elsewhere gives this message
  // even when the user already has one of his own.
  if (AutreUtilisateurDeCAS(a.Base->Utilisateurs(), LNouveau, a.Numero) != 0)
    throw Exception(Charger(RS_CASAffecteAUnAutre));
  const UString& LAncien = Stocke(a).IdentifiantCAS;
  // With "abc" stored, sending "abc" again passes and "xyz" is refused; to move to "xyz" the
  // identifier must be cleared first, in a separate call.
  if (!LAncien.empty() && LAncien != LNouveau) throw Exception(Charger(RS_CASDejaRenseigne));
}

// A new account, asked of the Live@edu service, given to the user.
void CreerVoviVev(TAppelDeclareUTI& a) {
  // Runs in place of the frame's field set, hence the explicit write at the end. The account is
  // asked for first: if that raises, the user's record has not been touched. The parameter names
  // must match those of the declared method, since the values are fetched by name.
  TXiUtilisateur* t = a.Base->Utilisateurs();
  uint32_t LCompte = 0;
  ServiceRequis<IServiceVoviVev>(a.Base)->Creer(Parametre<UString>(a, u"AEmail"),
                                                Parametre<TypeMotDePasseChiffre>(a, u"AMotDePasse"),
                                                LCompte);
  // The record is read after the account has been made and only NumeroVoviVev is changed, so the
  // other fields are written back as they stand in the table.
  TypeUtilisateur r;
  t->LireExistant(a.Numero, r);
  r.NumeroVoviVev = LCompte;
  t->Modifier(a.Numero, r);
}

// His assignments on every data server first, each through its service;
// the frame's level makes it one transaction with the deletion.
void SupprimerAffectations(TAppelDeclareUTI& a) {
  // A vector of its own, so the deletions below do not disturb the list being walked.
  const std::vector<uint32_t> LAffectations =
      a.Base->Affectations()->GetAffectationsDeLUtilisateur(a.Numero);
  // The assignment service is asked for only when there is something to delete.
  if (LAffectations.empty()) return;
  const IPtr<IServiceAffectationUtilisateur> s =
      ServiceRequis<IServiceAffectationUtilisateur>(a.Base);
  // A refusal is not caught here: it ends the loop and goes up to the frame, unlike in
  // EffacerIdentifiantCASTableau.
  for (uint32_t n : LAffectations) s->Supprimer(n);
}

// --- The method outside the pattern.

class TMethodesUtilisateur : public TObjetInterfacable, public virtual IServiceUtilisateur {
 public:
  // Implements the whole interface because the language requires it, but only
  // EffacerIdentifiantCASTableau has a real body; the other methods raise.
  TS_CLASSE(TMethodesUtilisateur, TObjetInterfacable)
  TS_INTERFACES(IServiceUtilisateur)
  explicit TMethodesUtilisateur(TBaseXiUTI* ABase) : TObjetInterfacable(true), FBase(ABase) {}

  // Each known user's identifier cleared; an unknown number (or a refusal)
  // is passed over.
  void EffacerIdentifiantCASTableau(const std::vector<uint32_t>& ATableauUtilisateurs) override {
    // Goes through the registered service, so that each clearing passes the hooks of the
    // declaration; calling ModifierIdentifiantCAS on this object would only reach Declaree.
    const IPtr<IServiceUtilisateur> s = ServiceRequis<IServiceUtilisateur>(FBase);
    for (uint32_t n : ATableauUtilisateurs) {
      // The try is inside the loop so that one failure does not stop the rest: for {4, 99, 6} with
      // 99 unknown, 4 and 6 are still cleared. The caller is not told which numbers were passed
      // over.
      try {
        s->ModifierIdentifiantCAS(n, UString());
      } catch (const Exception&) {
      }
    }
  }

  // The declared operations: the frame runs them, never this object.
  void Creer(const UString&, const UString&, const UString&, const TypeLoginChiffre&,
             const TypeGenreUtilisateur&, uint32_t&) override {
    Declaree();
  }
  void ModifierCivilite(uint32_t, const UString&) override { Declaree(); }
  void ModifierNom(uint32_t, const UString&) override { Declaree(); }
  void ModifierPrenom(uint32_t, const UString&) override { Declaree(); }
  void ModifierLogin(uint32_t, const TypeLoginChiffre&) override { Declaree(); }
  void ModifierMotDePasse(uint32_t, const TypeMotDePasseChiffre&) override { Declaree(); }
  void ModifierAdminPotentiel(uint32_t, bool) override { Declaree(); }
  void ModifierMDPModifiable(uint32_t, bool) override { Declaree(); }
  void ModifierEmail(uint32_t, const UString&) override { Declaree(); }
  void ModifierTelephonePortable(uint32_t, const UString&) override { Declaree(); }
  void ModifierTelephoneFixe(uint32_t, const UString&) override { Declaree(); }
  void ModifierIdentifiantLDAP(uint32_t, const UString&) override { Declaree(); }
  void ModifierIdentifiantCAS(uint32_t, const UString&) override { Declaree(); }
  void CreerVoviVevUtilisateur(uint32_t, const UString&, const TypeMotDePasseChiffre&) override {
    Declaree();
  }
  void Supprimer(uint32_t) override { Declaree(); }

 private:
  // Reached only when a declared operation is called on this object directly. The [[noreturn]]
  // holds as long as the function called here raises on every path.
  [[noreturn]] static void Declaree() { LeverOperationDeclareeUTI(u"IServiceUtilisateur"); }
  // Borrowed: nothing here destroys it, so the base must outlive this object.
  TBaseXiUTI* FBase;
};

}  // namespace service_utilisateur

// Ties each method to its kind of write and its hooks: Avant checks or prepares, Remplacer does
// the work itself. Champ is given where the field's name is not the method's name without
// "Modifier", as with ModifierLogin and LoginUtilisateur. Every modification turns
// ControlerParDefaut off, so one that must protect the supervisor's record has to name a hook that
// does it, as ControlerChampSuperviseur does.
const TDeclarationServiceUTI& DeclarationServiceUtilisateur() {
  using enum TypeOperationDeclaree;
  using namespace service_utilisateur;
  // Built once, on the first call, and kept until the program ends, so the reference returned
  // stays valid. Designated initialisers must follow the order in which the members are declared.
  static const TDeclarationServiceUTI d{
      .Nom = u"TServiceUtilisateur",
      .Interface = IServiceUtilisateur::IID,
      .Table = &TableUtilisateurs,
      .Operations =
          {{.Methode = u"Creer",
            .Genre = Creation,
            .ChampsDesParametres = {{u"ALogin", u"LoginUtilisateur"},
                                    {u"AGenre", u"GenreUtilisateur"}},
            .Avant = &ControlerCreation},
           {.Methode = u"ModifierCivilite", .Genre = Modification, .ControlerParDefaut = false},
           {.Methode = u"ModifierNom",
            .Genre = Modification,
            .ControlerParDefaut = false,
            .Avant = &ControlerModificationNom},
           {.Methode = u"ModifierPrenom", .Genre = Modification, .ControlerParDefaut = false},
           {.Methode = u"ModifierLogin",
            .Genre = Modification,
            .Champ = u"LoginUtilisateur",
            .ControlerParDefaut = false,
            .Avant = &ControlerModificationLogin},
           {.Methode = u"ModifierMotDePasse",
            .Genre = Modification,
            .ControlerParDefaut = false,
            .Avant = &ControlerModificationMotDePasse},
           {.Methode = u"ModifierAdminPotentiel",
            .Genre = Modification,
            .ControlerParDefaut = false,
            .Avant = &ControlerChampSuperviseur},
           {.Methode = u"ModifierMDPModifiable",
            .Genre = Modification,
            .ControlerParDefaut = false},
           {.Methode = u"ModifierEmail", .Genre = Modification, .ControlerParDefaut = false},
           {.Methode = u"ModifierTelephonePortable",
            .Genre = Modification,
            .Champ = u"NumTelephonePortable",
            .ControlerParDefaut = false},
           {.Methode = u"ModifierTelephoneFixe",
            .Genre = Modification,
            .Champ = u"NumTelephoneFixe",
            .ControlerParDefaut = false},
           {.Methode = u"ModifierIdentifiantLDAP",
            .Genre = Modification,
            .ControlerParDefaut = false,
            .Avant = &ControlerChampSuperviseur},
           {.Methode = u"ModifierIdentifiantCAS",
            .Genre = Modification,
            .ControlerParDefaut = false,
            .Avant = &ControlerModificationCAS},
           {.Methode = u"CreerVoviVevUtilisateur",
            .Genre = Modification,
            .ControlerParDefaut = false,
            .Remplacer = &CreerVoviVev},
           {.Methode = u"Supprimer", .Genre = Suppression, .Avant = &SupprimerAffectations}},
      .Liens = {{u"EffacerIdentifiantCASTableau", u"ATableauUtilisateurs.Elements",
                 &TableUtilisateurs}},
      .MethodesPropres = [](TBaseXiUTI* b) -> IPtr<IInterface> {
        // A new object for each call, bound to the base it is given.
        return Nouveau<TMethodesUtilisateur>(b);
      },
      .Notifier = &NotifierUtilisateurs,
  };
  return d;
}
TS_DECLARER_SERVICE_UTI(DeclarationServiceUtilisateur);

IPtr<IServiceUtilisateur> GetServiceUtilisateur(TBaseXiUTI* ABase) {
  return Service<IServiceUtilisateur>(ABase);
}

}  // namespace tessaron
