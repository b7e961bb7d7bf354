// The links between pupils and their responsibles: the frame's creations,
// setters and deletions; a link created from a legal rank gets its
// recipient flags and parents' space access from it; the responsible's last
// link takes his CAS login with it; the exchange of a pupil's two legal
// responsibles recreates both rows, their ranks swapped, without the
// deletion's login step (a responsible whose only pupil this is keeps his
// login). Rights are checked at dispatch. Main thread only.
#include <algorithm>
#include <optional>
#include <set>
#include <unordered_map>
#include <vector>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ComparaisonLocale.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/people/ServiceSco_Authentifiant.h"
#include "school/interfaces/people/ServiceSco_RelationEleveResponsable.h"
#include "school/interfaces/people/ServiceSco_Responsable.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/people/TableSco_Authentifiant.h"
#include "school/model/people/TableSco_Coordonnees.h"
#include "school/model/people/TableSco_LienParente.h"
#include "school/model/people/TableSco_RelationEleveResponsable.h"
#include "school/model/people/TableSco_Responsable.h"
#include "service/base/ResultatBase.h"

namespace tessaron {

namespace relation_eleve_responsable {

// Derives what responsibles receive and may open from their legal rank and from whether they live
// with the pupil's first responsible. The frame calls FlagsDuRang before Creer's write and
// LoginCASAvecLeDernierLien before a deletion. The reset methods classify rows first and then
// write them back in groups through array setters, sharing DeriverDestinataires for the recipients
// and TAdresses for comparing homes. The exchange works on the table for its deletions and on the
// service for its creations, inside one transaction scope.
constexpr auto& Relations = TableSco<&TBaseXiSco::XiRelationEleveResponsable>;
constexpr auto& Eleves = TableSco<&TBaseXiSco::XiEleve>;
constexpr auto& Responsables = TableSco<&TBaseXiSco::XiResponsable>;
constexpr auto& LiensParente = TableSco<&TBaseXiSco::XiLienParente>;

// Creer: the flags of the legal rank, over the table's defaults.
void FlagsDuRang(TAppelDeclare& AAppel) {
  auto& r = *static_cast<TypeRelationEleveResponsable*>(AAppel.Enregistrement);
  // Written for all ranks: 1 and 2 give access, any other value takes it away.
  r.AccesEspaceParents = r.ResponsableLegal == 1 || r.ResponsableLegal == 2;
  // Rank 2 stops here with its access set and the recipient flags as they came; rank 1 goes on to
  // have three of them imposed.
  if (r.ResponsableLegal != 1) return;
  r.DestinataireBulletin = true;
  r.DestinataireInfosEleve = true;
  r.DestinataireInfosProfesseur = false;
}

// Before a link goes: the responsible's last link takes his CAS login (the
// number cleared in the responsible, then the login deleted when it exists).
// The number is cleared in the table, within the link's operation: the
// responsible's ModifierSurModele keeps a stored login it is given 0 for,
// and the login it still named could not be deleted.
void LoginCASAvecLeDernierLien(TAppelDeclare& AAppel) {
  TBaseXiSco* B = AAppel.Base;
  const auto& r = *static_cast<const TypeRelationEleveResponsable*>(AAppel.Enregistrement);
  // The link is still in the table at this point, so the last one counts as 1, not 0. With two
  // pupils left, the login stays.
  if (B->XiRelationEleveResponsable()->NombreEleves(r.NumeroResponsable) != 1) return;
  TypeResponsable LResponsable = B->XiResponsable()->Article(r.NumeroResponsable);
  // Kept aside before the field is cleared, as it is needed for the deletion below.
  const uint32_t LLogin = LResponsable.NumeroAuthentifiantCAS;
  if (LLogin == 0) return;
  LResponsable.NumeroAuthentifiantCAS = 0;
  // The responsible must stop naming the login before the login is deleted, hence this order.
  B->XiResponsable()->Modifier(r.NumeroResponsable, LResponsable);
  // A number whose login no longer exists has been cleared all the same; there is just nothing
  // left to delete.
  if (B->XiAuthentifiant()->ArticleExiste(LLogin))
    ServiceRequis<IServiceAuthentifiant>(B)->Supprimer(LLogin);
}

// The compared fields of the responsibles' addresses, trimmed below "!" once
// per responsible and call.
class TAdresses {
 public:
  // Make one per operation: addresses are read on first need and kept, so a change made during its
  // life would not be seen.
  explicit TAdresses(TBaseXiSco* ABase) : FResponsables(ABase->XiResponsable()) {}
  // B lives elsewhere than A: a line, the postcode or the town of B that is
  // set and differs from A's (case and accents ignored).
  bool Differente(uint32_t A, uint32_t B) {
    // Holding a while De(B) may add an entry is sound: an unordered_map can rehash without moving
    // its elements, so references to them stay valid.
    const TAdresse& a = De(A);
    const TAdresse& b = De(B);
    // An empty field of B says nothing and so never counts as a difference; an empty field of A
    // against a filled one of B does.
    const auto Differe = [](const UString& x, const UString& y) {
      return !y.empty() && ComparerSansAccentsNiCasse(x, y) != 0;
    };
    // The order of arguments matters. If A has postcode 100 and B none, they are not different;
    // swapped, they are. A responsible with no address at all therefore counts as living with the
    // other.
    return Differe(a.Adresse1, b.Adresse1) || Differe(a.Adresse2, b.Adresse2) ||
           Differe(a.CodePostal, b.CodePostal) || (b.Ville != 0 && b.Ville != a.Ville);
  }

 private:
  struct TAdresse {
    UString Adresse1, Adresse2, CodePostal;
    uint32_t Ville = 0;
  };
  // Cuts characters below "!", which covers the space and control characters, at both ends but not
  // inside: "  12 rue A " gives "12 rue A". A text of blanks makes d reach f and gives an empty
  // string.
  static UString Rogne(const UString& ATexte) {
    size_t d = 0, f = ATexte.size();
    while (d < f && ATexte[d] < u'!') ++d;
    while (f > d && ATexte[f - 1] < u'!') --f;
    return ATexte.substr(d, f - d);
  }
  const TAdresse& De(uint32_t AResponsable) {
    // The entry is created empty, then filled the first time; later calls return it without
    // reading the table again.
    auto [it, LNouveau] = FAdresses.try_emplace(AResponsable);
    if (LNouveau) {
      const TypeCoordonnees c = FResponsables->GetCoordonnees(AResponsable);
      it->second = {Rogne(c.Adresse1), Rogne(c.Adresse2), Rogne(c.CodePostal), c.NumeroVille};
    }
    return it->second;
  }

  TXiResponsable* FResponsables;
  std::unordered_map<uint32_t, TAdresse> FAdresses;
};

// A rank-2 link whose responsible lives with the pupil's first legal one
// (who exists): the second responsible at the first one's address.
bool AvecLePremier(TBaseXiSco* B, TAdresses& AAdresses, const TypeRelationEleveResponsable& r) {
  // Without a first legal responsible the answer is false, so a rank-2 responsible alone is
  // treated as having his own home. The first one goes in as A, so it is the second one's filled
  // fields that can separate them.
  const uint32_t LPremier = B->XiRelationEleveResponsable()->GetResponsablePrincipal(r.NumeroEleve);
  return LPremier != 0 && !AAdresses.Differente(LPremier, r.NumeroResponsable);
}

std::vector<uint32_t> Trie(const std::set<uint32_t>& AEnsemble) {
  // A set iterates in ascending order, so the array comes out sorted and without doubles.
  return {AEnsemble.begin(), AEnsemble.end()};
}

// The recipients derived again from the ranks and the addresses; with a
// selection, only its rows and their responsibles change.
void DeriverDestinataires(TBaseXiSco* B, const std::optional<std::set<uint32_t>>& ASelection) {
  // No selection means all rows; an empty selection means none. The two must not be confused,
  // since the first rewrites the whole table.
  if (ASelection && ASelection->empty()) return;
  TXiRelationEleveResponsable* t = B->XiRelationEleveResponsable();
  TXiResponsable* LResponsables = B->XiResponsable();
  TAdresses LAdresses(B);
  // P, S, M and N hold link rows; PR and C hold responsibles. P is for full recipients, S for
  // second responsibles living with the first, split into M and N by whether they are met
  // separately. PR holds the responsibles of P, and C those who need paper mail allowed.
  std::set<uint32_t> P, S, M, N, PR, C;
  // This loop just reads: r refers to a row of the table, and the writes wait until the
  // classification is complete.
  for (uint32_t n : *t) {
    const TypeRelationEleveResponsable& r = t->Article(n);
    bool LAvecCourrier = false;
    // Rank 1, or rank 2 at another address, goes to P. A pupil with ranks 1 and 2 in one home puts
    // the first in P and the second in S; with two homes, both go to P. Other ranks enter no set
    // of rows.
    if (r.ResponsableLegal == 1 || (r.ResponsableLegal == 2 && !AvecLePremier(B, LAdresses, r))) {
      P.insert(n);
      PR.insert(r.NumeroResponsable);
      LAvecCourrier = true;
    } else if (r.ResponsableLegal == 2) {
      S.insert(n);
      // The pupil's own setting decides: separate meetings put the row in M and ask for paper
      // mail, otherwise it goes to N.
      LAvecCourrier = B->XiEleve()->GetRencontresSepareesDesResponsables(r.NumeroEleve);
      (LAvecCourrier ? M : N).insert(n);
    }
    // Responsibles who already have paper mail allowed are left out, so they are not written
    // again.
    if (LAvecCourrier && !LResponsables->GetCourrierPapierAutorise(r.NumeroResponsable))
      C.insert(r.NumeroResponsable);
  }
  std::set<uint32_t> O;
  // O is the complement of PR over all responsibles. Someone second for one pupil but a full
  // recipient for another is in PR and so escapes the withdrawal below.
  for (uint32_t n : *LResponsables)
    if (!PR.contains(n)) O.insert(n);
  // The selection is applied after the full classification, not before. A chosen responsible who
  // is a full recipient through an unchosen pupil thus stays in PR instead of falling into O.
  if (ASelection) {
    std::set<uint32_t> LResponsablesChoisis;
    for (uint32_t n : *ASelection) LResponsablesChoisis.insert(t->Article(n).NumeroResponsable);
    // Rows are filtered by row number, and responsibles by the people those rows name; the two
    // kinds of number must not be mixed.
    for (std::set<uint32_t>* g : {&P, &S, &M, &N})
      std::erase_if(*g, [&](uint32_t n) { return !ASelection->contains(n); });
    for (std::set<uint32_t>* g : {&PR, &O, &C})
      std::erase_if(*g, [&](uint32_t n) { return !LResponsablesChoisis.contains(n); });
  }
  IPtr<IServiceRelationEleveResponsable> s = ServiceRequis<IServiceRelationEleveResponsable>(B);
  IPtr<IServiceResponsable> LServiceResponsables = ServiceRequis<IServiceResponsable>(B);
  const TypeOptionOperationTableau o = OOT_ContinuerSiErreur;
  // Grants bulletin and pupil information by row, but general information by responsible. Empty
  // sets are skipped here and in the calls below.
  if (!P.empty()) {
    s->ModifierDestinataireBulletinTableau(Trie(P), true, o);
    s->ModifierDestinataireInfosEleveTableau(Trie(P), true, o);
    LServiceResponsables->ModifierDestinataireInfosGeneralesTableau(Trie(PR), true, o);
  }
  // Meeting information goes to full recipients and to second responsibles met separately. P
  // itself is left as it is; the union is made in a copy.
  std::set<uint32_t> PM = P;
  PM.insert(M.begin(), M.end());
  if (!PM.empty()) s->ModifierDestinataireInfosRencontreTableau(Trie(PM), true, o);
  if (!C.empty()) LServiceResponsables->ModifierAutorisationCourrierPapierTableau(Trie(C), true, o);
  // All of S loses bulletin and pupil information, M included, though M has just been given
  // meeting information. General information is withdrawn from O in the same step, so with S empty
  // O is left alone.
  if (!S.empty()) {
    s->ModifierDestinataireBulletinTableau(Trie(S), false, o);
    s->ModifierDestinataireInfosEleveTableau(Trie(S), false, o);
    LServiceResponsables->ModifierDestinataireInfosGeneralesTableau(Trie(O), false, o);
  }
  if (!N.empty()) s->ModifierDestinataireInfosRencontreTableau(Trie(N), false, o);
}

// Adds the resets and the exchanges to the declared operations. The resets read the table directly
// but write through the service's array setters.
class TPropresRelationEleveResponsable : public TObjetInterfacable,
                                         public TNonApplicable_IServiceRelationEleveResponsable {
 public:
  TS_CLASSE(TPropresRelationEleveResponsable, TObjetInterfacable)
  TS_INTERFACES(IServiceRelationEleveResponsable)
  explicit TPropresRelationEleveResponsable(TBaseXiSco* ABase)
      : TObjetInterfacable(true), FBase(ABase) {}

  void ReinitialiserDestinatairesBulletinRencontresEtInfosEleve() override {
    DeriverDestinataires(FBase, std::nullopt);
  }
  void ReinitialiserDestinatairesBulletinRencontresEtInfosElevePourResponsablesDEleves(
      std::span<const uint32_t> ATableauEleves) override {
    // Links of rank 0 are left out of the selection, so a responsible known to these pupils
    // through such a link alone is not touched.
    std::set<uint32_t> LLignes;
    TXiRelationEleveResponsable* t = FBase->XiRelationEleveResponsable();
    for (uint32_t e : ATableauEleves)
      for (uint32_t n : t->ListerParEleve(e))
        if (t->Article(n).ResponsableLegal != 0) LLignes.insert(n);
    DeriverDestinataires(FBase, LLignes);
  }
  void ReinitialiserDestinatairesBulletinRencontresEtInfosElevePourResponsables(
      std::span<const uint32_t> ATableauResponsables) override {
    // Unlike the selection by pupils, links of rank 0 are kept here: they receive no row change,
    // but they bring their responsible into the chosen ones.
    std::set<uint32_t> LLignes;
    for (uint32_t p : ATableauResponsables)
      for (uint32_t n : FBase->XiRelationEleveResponsable()->ListerParResponsable(p))
        LLignes.insert(n);
    DeriverDestinataires(FBase, LLignes);
  }

  // Sorts all links into those that get access and those that lose it, then makes at most one
  // write for each side.
  void ReinitialiserAccesEspaceParents() override {
    TXiRelationEleveResponsable* t = FBase->XiRelationEleveResponsable();
    TAdresses LAdresses(FBase);
    std::vector<uint32_t> G, H;
    for (uint32_t n : *t) {
      const TypeRelationEleveResponsable& r = t->Article(n);
      // Stricter than the rule used by Creer: a rank-2 responsible living with the first loses
      // access here, while Creer gives access to rank 2 whatever the address.
      const bool LAcces = r.ResponsableLegal == 1 ||
                          (r.ResponsableLegal == 2 && !AvecLePremier(FBase, LAdresses, r));
      (LAcces ? G : H).push_back(n);
    }
    IPtr<IServiceRelationEleveResponsable> s = Service();
    if (!G.empty()) s->ModifierAccesEspaceParentsTableau(G, true, OOT_ContinuerSiErreur);
    if (!H.empty()) s->ModifierAccesEspaceParentsTableau(H, false, OOT_ContinuerSiErreur);
  }

  // With row 31 at rank 1 and row 32 at rank 2, ranks 1 and 2 given, 32's record comes back at
  // rank 1 and 31's at rank 2. The rows are new ones, so their old numbers must not be reused
  // afterwards.
  void PermuterResponsablesLegaux(uint32_t ANumeroEleve, uint32_t AResponsableLegal1,
                                  uint32_t AResponsableLegal2) override {
    TXiRelationEleveResponsable* t = FBase->XiRelationEleveResponsable();
    // Rank 0 is not searched for: it marks no legal responsible, and R1 stays 0.
    const uint32_t R1 =
        AResponsableLegal1 ? t->TrouverParRangLegal(ANumeroEleve, AResponsableLegal1) : 0;
    const uint32_t R2 =
        AResponsableLegal2 ? t->TrouverParRangLegal(ANumeroEleve, AResponsableLegal2) : 0;
    // The second rank must have a holder, otherwise nothing is changed. A missing first one is
    // accepted: the second then simply takes the first rank.
    if (R2 == 0) return;
    // Full copies are taken before the deletions, so kinship and recipient flags survive; the rank
    // is the one field changed.
    TypeRelationEleveResponsable LCopie2 = t->Article(R2);
    LCopie2.ResponsableLegal = AResponsableLegal1;
    TypeRelationEleveResponsable LCopie1{};
    if (R1) {
      LCopie1 = t->Article(R1);
      LCopie1.ResponsableLegal = AResponsableLegal2;
    }
    // Covers the deletions and the creations together, so the pupil is not meant to be left with
    // one half of the exchange. Leaving before Valider() leaves it unvalidated.
    TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
    // The rows go without Supprimer's login step: both responsibles stay
    // linked to the pupil, so neither loses his CAS login.
    if (R1) t->Supprimer(R1);
    // Both old rows go before either new one is created; otherwise the table would for a moment
    // hold two links between the same pupil and responsible.
    t->Supprimer(R2);
    IPtr<IServiceRelationEleveResponsable> s = Service();
    uint32_t n = 0;
    // CreerSurModele is used and not Creer, whose FlagsDuRang would overwrite the copied flags
    // with those of the new rank. The number returned in n is not used.
    s->CreerSurModele(LCopie2, n);
    if (R1) s->CreerSurModele(LCopie1, n);
    LPortee.Valider();
  }

  IPtr<IResultat> PermuterResponsablesLegauxDesEleves(
      std::span<const uint32_t> ANumerosEleves, uint32_t AResponsableLegal1,
      uint32_t AResponsableLegal2, const TypeOptionOperationTableau& AOption) override {
    IPtr<IServiceRelationEleveResponsable> s = Service();
    // Each pupil is exchanged through the service, as in a single call, with the same two ranks. A
    // pupil without a holder of the second rank is left unchanged and raises no error of its own.
    return ExecuterSurTableauEnNiveaux(
        FBase, CreerResultatModificationTableauPartielle(0), FBase->XiEleve(), ANumerosEleves,
        AOption,
        [&](uint32_t e) {
          s->PermuterResponsablesLegaux(e, AResponsableLegal1, AResponsableLegal2);
        },
        false);
  }

 private:
  IPtr<IServiceRelationEleveResponsable> Service() const {
    return ServiceRequis<IServiceRelationEleveResponsable>(FBase);
  }

  TBaseXiSco* FBase;
};

IPtr<IInterface> Propres(TBaseXiSco* ABase) {
  return IPtr<IInterface>(Nouveau<TPropresRelationEleveResponsable>(ABase));
}

}  // namespace relation_eleve_responsable

const TDeclarationService& DeclarationServiceRelationEleveResponsable() {
  using enum TypeOperationDeclaree;
  using enum TypeControleLien;
  using namespace relation_eleve_responsable;
  // Creer is the one creation with the rank step; the other two keep the flags they are given,
  // which the exchange relies on. Both deletions carry the login step. For kinship 0 is accepted
  // as well as an existing number.
  static const TDeclarationService d{
      .Nom = u"TServiceRelationEleveResponsable",
      .Interface = IServiceRelationEleveResponsable::IID,
      .Table = &Relations,
      .Operations =
          {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
           {.Methode = u"Creer", .Genre = Creation, .Avant = &FlagsDuRang},
           {.Methode = u"CreerAvecInfosComplet", .Genre = Creation},
           {.Methode = u"ModifierSurModele", .Genre = ModificationSurModele},
           {.Methode = u"ModifierDestinataireBulletin", .Genre = Modification},
           {.Methode = u"ModifierDestinataireBulletinTableau",
            .Genre = Modification,
            .Tableau = true},
           {.Methode = u"ModifierDestinataireInfosEleve", .Genre = Modification},
           {.Methode = u"ModifierDestinataireInfosEleveTableau",
            .Genre = Modification,
            .Tableau = true},
           {.Methode = u"ModifierDestinataireInfosProfesseur", .Genre = Modification},
           {.Methode = u"ModifierDestinataireInfosProfesseurTableau",
            .Genre = Modification,
            .Tableau = true},
           {.Methode = u"ModifierDestinataireInfosRencontre", .Genre = Modification},
           {.Methode = u"ModifierDestinataireInfosRencontreTableau",
            .Genre = Modification,
            .Tableau = true},
           {.Methode = u"ModifierLienParente",
            .Genre = Modification,
            .Champ = u"NumeroLienParente"},
           {.Methode = u"ModifierLienParenteTableau",
            .Genre = Modification,
            .Champ = u"NumeroLienParente",
            .Tableau = true},
           {.Methode = u"ModifierResponsableLegal", .Genre = Modification},
           {.Methode = u"ModifierResponsableLegalTableau", .Genre = Modification, .Tableau = true},
           {.Methode = u"ModifierAccesEspaceParents", .Genre = Modification},
           {.Methode = u"ModifierAccesEspaceParentsTableau",
            .Genre = Modification,
            .Tableau = true},
           {.Methode = u"ModifierResponsable",
            .Genre = Modification,
            .Champ = u"NumeroResponsable"},
           {.Methode = u"Supprimer", .Genre = Suppression, .Avant = &LoginCASAvecLeDernierLien},
           {.Methode = u"SupprimerTableau",
            .Genre = Suppression,
            .Tableau = true,
            .Avant = &LoginCASAvecLeDernierLien}},
      .Liens = {{u"Creer", u"ANumeroEleve", &Eleves, Existant},
                {u"Creer", u"ANumeroResponsable", &Responsables, Existant},
                {u"CreerAvecInfosComplet", u"ANumeroEleve", &Eleves},
                {u"CreerAvecInfosComplet", u"ANumeroResponsable", &Responsables},
                {u"CreerAvecInfosComplet", u"ANumeroLienParente", &LiensParente},
                {u"ModifierLienParente", u"ANumeroLienParente", &LiensParente, ZeroOuExistant},
                {u"ModifierLienParenteTableau", u"ANumeroLienParente", &LiensParente,
                 ZeroOuExistant},
                {u"ModifierResponsable", u"ANumeroResponsable", &Responsables},
                {u"PermuterResponsablesLegaux", u"ANumeroEleve", &Eleves},
                {u"PermuterResponsablesLegauxDesEleves", u"ANumerosEleves.Elements", &Eleves},
                {u"ReinitialiserDestinatairesBulletinRencontresEtInfosElevePourResponsablesDEleves",
                 u"ATableauEleves.Elements", &Eleves},
                {u"ReinitialiserDestinatairesBulletinRencontresEtInfosElevePourResponsables",
                 u"ATableauResponsables.Elements", &Responsables}},
      .MethodesPropres = &Propres,
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRelationEleveResponsable);

}  // namespace tessaron
