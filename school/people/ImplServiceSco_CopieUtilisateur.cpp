// The school base's copies of the users base's groups and users
// (IServiceCopieGroupeUtilisateur, IServiceCopieUtilisateur): renamed,
// detached from their group copy, deleted with the rights precisions they
// hold, a user's precisions handed to another copy, and synchronised with
// the users base of the process. Synchronising matches a copy by its source
// number, then by name (the first detached copy of that name), creates the
// missing ones and detaches (source 0) those whose source is gone; it never
// deletes a copy. Without a users base it does nothing. Deletions, transfers
// and synchronisations commit a transaction of their own; the setters write
// in the caller's. Main thread only.
#include <cstdint>
#include <set>
#include <vector>

#include "database/BaseXiUTI.h"
#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/people/ServicesCopiesUtilisateurs.h"
#include "school/interfaces/timetable/ServiceSco_PrecisionDroit.h"
#include "school/model/core/Type_PrecisionDroit.h"
#include "school/model/settings/TableSco_CopieUtilisateur.h"
#include "school/model/timetable/TableSco_PrecisionDroit.h"

namespace tessaron {

namespace service_copie_utilisateur {

// The two declarations at the end name their tables through these references; CopiesUtilisateurs
// also serves the link check on the replacement copy of TransfererA.
constexpr auto& CopiesGroupes = TableSco<&TBaseXiSco::XiCopieGroupeUtilisateur>;
constexpr auto& CopiesUtilisateurs = TableSco<&TBaseXiSco::XiCopieUtilisateur>;

// A holder is designated by number and kind together: group copy 12 and user copy 12 are two
// holders, so the wrong kind would delete the precisions of an unrelated copy.
void SupprimerPrecisions(TBaseXiSco* ABase, uint32_t ANumero, TypeGenrePrecisionDroitPour AGenre) {
  const std::vector<uint32_t> p = ABase->XiPrecisionDroit()->ListerParPour(ANumero, AGenre);
  if (!p.empty())
    ServiceRequis<IServicePrecisionDroit>(ABase)->SupprimerTableau(p, OOT_AnnulerSiErreur);
}

// A deleted group copy leaves its users' copies without a group and takes
// its precisions with it.
void AvantSuppressionGroupe(TAppelDeclare& a) {
  // The list is taken whole before the loop, because each call below changes the very field that
  // selects these copies.
  const std::vector<uint32_t> u = a.Base->XiCopieUtilisateur()->ListerParCopieGroupe(a.Numero);
  if (!u.empty()) {
    IPtr<IServiceCopieUtilisateur> s = ServiceRequis<IServiceCopieUtilisateur>(a.Base);
    for (uint32_t n : u) s->AffecterCopieGroupeParDefautANumero(n);
  }
  SupprimerPrecisions(a.Base, a.Numero, GPDP_GroupeUtilisateur);
}

void AvantSuppressionUtilisateur(TAppelDeclare& a) {
  SupprimerPrecisions(a.Base, a.Numero, GPDP_Utilisateur);
}

// The record is read whole first, so the source number and the group keep their values. A copy
// that still has its source gets the source's names back at the next synchronisation, through
// Aligner.
void ModifierIdentite(TAppelDeclare& a) {
  TXiCopieUtilisateur* t = a.Base->XiCopieUtilisateur();
  TypeCopieUtilisateur r;
  t->LireExistant(a.Numero, r);
  r.Nom = Parametre<UString>(a, u"ANom");
  r.Prenom = Parametre<UString>(a, u"APrenom");
  t->Modifier(a.Numero, r);
}

// Group 0 means no group. The source number stays, so a later synchronisation can give the copy a
// group again.
void AffecterCopieGroupeParDefaut(TAppelDeclare& a) {
  TXiCopieUtilisateur* t = a.Base->XiCopieUtilisateur();
  TypeCopieUtilisateur r;
  t->LireExistant(a.Numero, r);
  r.NumeroCopieGroupe = 0;
  t->Modifier(a.Numero, r);
}

// The copy's precisions go to the other copy; neither copy changes.
void TransfererA(TAppelDeclare& a) {
  const uint32_t LRemplacant = Parametre<uint32_t>(a, u"ANumeroRemplacant");
  const std::vector<uint32_t> p =
      a.Base->XiPrecisionDroit()->ListerParPour(a.Numero, GPDP_Utilisateur);
  // With nothing to hand over, the call is marked Ignorer and ends before the precisions' service
  // is asked for.
  if (p.empty()) {
    a.Ignorer = true;
    return;
  }
  ServiceRequis<IServicePrecisionDroit>(a.Base)->ModifierTableauPour(
      p, {.Genre = GPDP_Utilisateur, .NumeroPour = LRemplacant}, OOT_AnnulerSiErreur);
}

// The group copies of the users base's groups, in one transaction.
void SynchroniserGroupes(TBaseXiSco* ABase, TBaseXiUTI* AUtilisateurs) {
  // Two passes, so that every match by source number is claimed before any match by name. Say copy
  // 3 is "Admin" with source 8, group 8 is now "Direction" and a new group 5 is "Admin". Copy 3
  // goes to group 8 and is renamed, then group 5 gets a new copy. In a single pass, group 5 could
  // have taken copy 3 first.
  TXiCopieGroupeUtilisateur* t = ABase->XiCopieGroupeUtilisateur();
  TXiGroupeUtilisateurs* g = AUtilisateurs->Groupes();
  // K holds the copies already claimed by a group, W the groups still waiting for a copy after the
  // first pass.
  std::set<uint32_t> K;
  std::vector<uint32_t> W;
  for (uint32_t G : *g) {
    const uint32_t c = t->TrouverParNumeroOriginal(G);
    if (c == 0) {
      W.push_back(G);
      continue;
    }
    K.insert(c);
    TypeCopieGroupeUtilisateur r;
    t->LireExistant(c, r);
    if (r.Nom != g->Article(G).Nom) {
      r.Nom = g->Article(G).Nom;
      t->Modifier(c, r);
    }
  }
  for (uint32_t G : W) {
    const UString& LNom = g->Article(G).Nom;
    const uint32_t c = t->TrouverParNom(LNom);
    TypeCopieGroupeUtilisateur r;
    // Taking over a copy keeps its number, and so the precisions and user copies that point to it.
    // The test on K stops two groups of the same name from sharing one copy.
    if (c != 0 && !K.contains(c)) {
      K.insert(c);
      t->LireExistant(c, r);
      if (r.Nom != LNom || r.NumeroOriginal != G) {
        r.Nom = LNom;
        r.NumeroOriginal = G;
        t->Modifier(c, r);
      }
    } else {
      t->ValeursParDefaut(r);
      r.Nom = LNom;
      r.NumeroOriginal = G;
      // The new number joins K at once; otherwise the detaching step below would clear the source
      // just written.
      K.insert(t->CreerArticle(r));
    }
  }
  // The numbers are gathered first and written afterwards, so the table is not modified while it
  // is being iterated.
  std::vector<uint32_t> LDetaches;
  for (uint32_t c : *t)
    if (!K.contains(c) && t->Article(c).NumeroOriginal != 0) LDetaches.push_back(c);
  for (uint32_t c : LDetaches) {
    TypeCopieGroupeUtilisateur r;
    t->LireExistant(c, r);
    // Only the source is cleared. The name stays, which lets a later group of that name take the
    // copy over: {Admin, 8} becomes {Admin, 0}, then {Admin, 11}.
    r.NumeroOriginal = 0;
    t->Modifier(c, r);
  }
}

// The user copies of the users base's users, their group copy that of
// their group on the single data server (none in multi-server mode).
void SynchroniserUtilisateurs(TBaseXiSco* ABase, TBaseXiUTI* AUtilisateurs) {
  TXiCopieUtilisateur* t = ABase->XiCopieUtilisateur();
  TXiCopieGroupeUtilisateur* LGroupes = ABase->XiCopieGroupeUtilisateur();
  TXiUtilisateur* u = AUtilisateurs->Utilisateurs();
  const uint32_t LServeur = AUtilisateurs->ServeursDonnees()->GetServeurDonneesUnique();
  // The result is 0 without a single server, for a user without a group there, or for a group that
  // has no copy yet. The group copies must therefore be up to date before the users are aligned.
  const auto CopieGroupe = [&](uint32_t U) -> uint32_t {
    if (LServeur == 0) return 0;
    const uint32_t G = AUtilisateurs->Affectations()->GetGroupeUtilisateur(U, LServeur);
    return G != 0 ? LGroupes->TrouverParNumeroOriginal(G) : 0;
  };
  // Brings one copy to its source's names, number and group, and writes nothing when all four
  // already agree.
  const auto Aligner = [&](uint32_t c, uint32_t U, uint32_t AGroupe) {
    const TypeUtilisateur& s = u->Article(U);
    TypeCopieUtilisateur r;
    t->LireExistant(c, r);
    if (r.Nom == s.Nom && r.Prenom == s.Prenom && r.NumeroOriginal == U &&
        r.NumeroCopieGroupe == AGroupe)
      return;
    r.Nom = s.Nom;
    r.Prenom = s.Prenom;
    r.NumeroOriginal = U;
    r.NumeroCopieGroupe = AGroupe;
    t->Modifier(c, r);
  };
  std::set<uint32_t> K;
  std::vector<uint32_t> W;
  for (uint32_t U : *u) {
    const uint32_t c = t->TrouverParNumeroOriginal(U);
    if (c == 0) {
      W.push_back(U);
      continue;
    }
    K.insert(c);
    Aligner(c, U, CopieGroupe(U));
  }
  for (uint32_t U : W) {
    const TypeUtilisateur& s = u->Article(U);
    const uint32_t c = t->TrouverParNomEtPrenom(s.Nom, s.Prenom);
    // Two users with the same names cannot share a copy: the first claims it, the second gets one
    // of its own.
    if (c != 0 && !K.contains(c)) {
      K.insert(c);
      Aligner(c, U, CopieGroupe(U));
      continue;
    }
    TypeCopieUtilisateur r;
    t->ValeursParDefaut(r);
    r.Nom = s.Nom;
    r.Prenom = s.Prenom;
    r.NumeroOriginal = U;
    r.NumeroCopieGroupe = CopieGroupe(U);
    K.insert(t->CreerArticle(r));
  }
  // Unlike for the groups, copies without a source are kept in this list, since they may still
  // point to a deleted group copy.
  std::vector<uint32_t> LAutres;
  for (uint32_t c : *t)
    if (!K.contains(c)) LAutres.push_back(c);
  for (uint32_t c : LAutres) {
    TypeCopieUtilisateur r;
    t->LireExistant(c, r);
    const bool LGroupeParti =
        r.NumeroCopieGroupe != 0 && !LGroupes->ArticleExiste(r.NumeroCopieGroupe);
    // A copy with source 0 and group 4 is skipped while group copy 4 exists, and rewritten with
    // group 0 once it is gone. A copy losing its source keeps a group that still exists.
    if (r.NumeroOriginal == 0 && !LGroupeParti) continue;
    r.NumeroOriginal = 0;
    if (LGroupeParti) r.NumeroCopieGroupe = 0;
    t->Modifier(c, r);
  }
}

class TMethodesCopieGroupe : public TObjetInterfacable,
                             public TNonApplicable_IServiceCopieGroupeUtilisateur {
 public:
  TS_CLASSE(TMethodesCopieGroupe, TObjetInterfacable)
  TS_INTERFACES(IServiceCopieGroupeUtilisateur)
  explicit TMethodesCopieGroupe(TBaseXiSco* ABase) : TObjetInterfacable(true), FBase(ABase) {}

  // The groups come first because the users' pass looks their copies up by source number. The
  // users' service opens its own transaction scope inside this one, and an exception from either
  // step leaves before Valider.
  void Synchroniser(bool AEtCopieUtilisateur) override {
    TBaseXiUTI* u = GetBaseUtilisateurs();
    if (!u) return;
    TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
    SynchroniserGroupes(FBase, u);
    if (AEtCopieUtilisateur) ServiceRequis<IServiceCopieUtilisateur>(FBase)->Synchroniser();
    LPortee.Valider();
  }

 private:
  // A bare pointer, not owned: the base must outlive this object.
  TBaseXiSco* FBase;
};

class TMethodesCopieUtilisateur : public TObjetInterfacable,
                                  public TNonApplicable_IServiceCopieUtilisateur {
 public:
  TS_CLASSE(TMethodesCopieUtilisateur, TObjetInterfacable)
  TS_INTERFACES(IServiceCopieUtilisateur)
  explicit TMethodesCopieUtilisateur(TBaseXiSco* ABase) : TObjetInterfacable(true), FBase(ABase) {}

  // Called alone, this does not refresh the group copies: a user whose group has no copy yet ends
  // up with group 0.
  void Synchroniser() override {
    TBaseXiUTI* u = GetBaseUtilisateurs();
    if (!u) return;
    TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
    SynchroniserUtilisateurs(FBase, u);
    LPortee.Valider();
  }

 private:
  TBaseXiSco* FBase;
};

}  // namespace service_copie_utilisateur

const TDeclarationService& DeclarationServiceCopieGroupeUtilisateur() {
  using namespace service_copie_utilisateur;
  using enum TypeOperationDeclaree;
  // Built once, at the first call; later calls return the same object. ModifierNom needs no hook,
  // while Supprimer runs its own before the deletion, when the user copies can still be found by
  // their group.
  static const TDeclarationService d{
      .Nom = u"TServiceCopieGroupeUtilisateur",
      .Interface = IServiceCopieGroupeUtilisateur::IID,
      .Table = &CopiesGroupes,
      .Operations = {{.Methode = u"ModifierNom", .Genre = Modification},
                     {.Methode = u"Supprimer",
                      .Genre = Suppression,
                      .Avant = &AvantSuppressionGroupe}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        return IPtr<IInterface>(Nouveau<TMethodesCopieGroupe>(b));
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceCopieGroupeUtilisateur);

const TDeclarationService& DeclarationServiceCopieUtilisateur() {
  using namespace service_copie_utilisateur;
  using enum TypeOperationDeclaree;
  // The three Remplacer hooks do the work of their method themselves, whereas Supprimer only adds
  // a step ahead of the deletion. TransfererA reads its replacement number without testing it,
  // relying on the Existant link declared here.
  static const TDeclarationService d{
      .Nom = u"TServiceCopieUtilisateur",
      .Interface = IServiceCopieUtilisateur::IID,
      .Table = &CopiesUtilisateurs,
      .Operations =
          {{.Methode = u"ModifierIdentite", .Genre = Modification, .Remplacer = &ModifierIdentite},
           {.Methode = u"TransfererA", .Genre = Modification, .Remplacer = &TransfererA},
           {.Methode = u"AffecterCopieGroupeParDefautANumero",
            .Genre = Modification,
            .Remplacer = &AffecterCopieGroupeParDefaut},
           {.Methode = u"Supprimer", .Genre = Suppression, .Avant = &AvantSuppressionUtilisateur}},
      .Liens = {{.Methode = u"TransfererA",
                 .Parametre = u"ANumeroRemplacant",
                 .Table = &CopiesUtilisateurs,
                 .Controle = TypeControleLien::Existant}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        return IPtr<IInterface>(Nouveau<TMethodesCopieUtilisateur>(b));
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceCopieUtilisateur);

}  // namespace tessaron
