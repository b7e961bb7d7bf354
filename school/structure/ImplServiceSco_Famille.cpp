// The families service of a base (IServiceFamille), called by the clients.
// No family is protected. A kind outside the eight is ignored; the last
// kind of a family is never removed by EnleverGenre, while ModifierGenres
// refuses ("Modification impossible") a kind a member still holds and a
// change that would leave the family without kind. A deletion first
// deletes the family's sub-families and memberships. Rights are checked
// at dispatch. Main thread only.
#include <cstdint>
#include <vector>

#include "database/NetResultat.h"
#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/settings/ServiceSco_Famille.h"
#include "school/interfaces/settings/ServiceSco_RelationFamille.h"
#include "school/interfaces/settings/ServiceSco_SousFamille.h"
#include "school/model/settings/TablesScoAdministration.h"
#include "service/base/ResultatBase.h"

namespace tessaron {

namespace service_famille {

// Keeps the set of kinds a family carries and clears what hangs on a family before it is deleted.
// The single-kind hooks rewrite the stored set directly; ModifierGenres applies a set of additions
// and a set of removals by calling them through the service, in one transaction, and the array
// operation comes back to ModifierGenres for each family. This constant bounds both the hooks'
// guard and the loops, so it must follow if a kind is added after FAM_Cours.
constexpr int KDernierGenre = FAM_Cours;

void AjouterGenre(TAppelDeclare& a) {
  const TypeGenreFamille g = Parametre<TypeGenreFamille>(a, u"AGenreFamille");
  // Tested before the set is touched: a kind above the bound leaves without an error and without a
  // write, so the caller cannot tell it from a success.
  if (int(g) > KDernierGenre) return;
  TypeFamille r;
  a.Base->XiFamille()->LireExistant(a.Numero, r);
  r.GenresFamille.Inclure(g);
  a.Base->XiFamille()->Modifier(a.Numero, r);
}

void EnleverGenre(TAppelDeclare& a) {
  const TypeGenreFamille g = Parametre<TypeGenreFamille>(a, u"AGenreFamille");
  if (int(g) > KDernierGenre) return;
  TypeFamille r;
  a.Base->XiFamille()->LireExistant(a.Numero, r);
  r.GenresFamille.Exclure(g);
  // Only the local copy has lost the kind, so returning here keeps the stored set. From {2, 5},
  // removing 2 writes {5}; from {2}, removing 2 writes nothing and raises nothing, which is why
  // ModifierGenres has to check afterwards.
  if (r.GenresFamille.EstVide()) return;
  a.Base->XiFamille()->Modifier(a.Numero, r);
}

// Whether a member of the family is a record of that kind.
bool GenreUtilise(TBaseXiSco* B, uint32_t AFamille, TypeGenreFamille AGenre) {
  // Selects the memberships by family, then reads each one for its kind, stopping at the first
  // match. A family without members gives false.
  auto* t = B->XiRelationFamille();
  for (uint32_t n : ArticlesDontChampVaut(t, u"NumeroFamille", AFamille))
    if (t->Article(n).GenreFamilleElement == AGenre) return true;
  return false;
}

void LibererFamille(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  constexpr auto O = OOT_AnnulerSiErreur;
  // Runs before the deletion, for the single and the array operation alike. OOT_AnnulerSiErreur
  // asks for failures to be raised, so a dependent row that cannot go stops the family's deletion
  // too. Memberships are listed only after the sub-families are gone, so the list reflects what is
  // left.
  const std::vector<uint32_t> LSous =
      ArticlesDontChampVaut(B->XiSousFamille(), u"NumeroFamille", a.Numero);
  if (!LSous.empty()) ServiceRequis<IServiceSousFamille>(B)->SupprimerTableau(LSous, O);
  const std::vector<uint32_t> LMembres =
      ArticlesDontChampVaut(B->XiRelationFamille(), u"NumeroFamille", a.Numero);
  if (!LMembres.empty()) ServiceRequis<IServiceRelationFamille>(B)->SupprimerTableau(LMembres, O);
}

class TMethodesFamille : public TObjetInterfacable, public TNonApplicable_IServiceFamille {
 public:
  TS_CLASSE(TMethodesFamille, TObjetInterfacable)
  TS_INTERFACES(IServiceFamille)
  explicit TMethodesFamille(TBaseXiSco* ABase) : TObjetInterfacable(true), FBase(ABase) {}

  IPtr<IResultat> ModifierGenres(uint32_t ANumeroFamille, const TypeGenresFamille& AGenresAjoutes,
                                 const TypeGenresFamille& AGenresSoustraits,
                                 const TypeOptionOperationTableau& AOption) override;

 private:
  // Plain pointer that the object does not own; the base must outlive it.
  TBaseXiSco* FBase;
};

IPtr<IResultat> TMethodesFamille::ModifierGenres(uint32_t F, const TypeGenresFamille& A,
                                                 const TypeGenresFamille& R,
                                                 const TypeOptionOperationTableau& AOption) {
  // Each exception below leaves before Valider, so kinds already added or removed in the loops are
  // not kept.
  TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
  TXiFamille* t = FBase->XiFamille();
  TypeFamille f;
  // This picture of the starting set drives both loops and is not refreshed between them. A kind
  // present in both A and R is therefore added if the family lacked it, and removed if it had it.
  t->LireExistant(F, f);
  IPtr<IResultat> LResultat = CreerResultatModificationTableauPartielle(0);
  IPtr<IEditionResultatOperationTableau> e = As<IEditionResultatOperationTableau>(LResultat);
  e->SetTable(t);
  IPtr<IServiceFamille> s = ServiceRequis<IServiceFamille>(FBase);
  for (int k = 0; k <= KDernierGenre; ++k) {
    const auto g = static_cast<TypeGenreFamille>(k);
    // Kinds already held are skipped, so the success count covers real additions only.
    if (!A.Contient(g) || f.GenresFamille.Contient(g)) continue;
    s->AjouterGenre(F, g);
    e->IncrementerSucces();
  }
  // Removals come after additions so that an only kind can be exchanged: from {2}, adding 5 and
  // removing 2 passes through {2, 5} and ends at {5}. In the other order EnleverGenre would keep 2
  // as the last kind.
  for (int k = 0; k <= KDernierGenre; ++k) {
    const auto g = static_cast<TypeGenreFamille>(k);
    if (!R.Contient(g) || !f.GenresFamille.Contient(g)) continue;
    // Checked here because EnleverGenre does not look at the members. Without the cancel option
    // the refusal is recorded and the loop stops: removing 1, 3 and 5 with 3 in use takes out 1
    // and never tries 5.
    if (GenreUtilise(FBase, F, g)) {
      // The first failure ends both loops.
      if (AOption == OOT_AnnulerSiErreur)
        throw EResultat(Nouveau<TResultatBaseModificationElementImpossible>());
      e->AjouterResultatElement(Nouveau<TResultatBaseModificationElementImpossible>(), F, true);
      break;
    }
    s->EnleverGenre(F, g);
    e->IncrementerSucces();
  }
  // The last kind stays with EnleverGenre; asking to remove it is refused.
  t->LireExistant(F, f);
  // Uses the set read back after the loops. From {2}, removing 2 leaves {2} stored, and {2} minus
  // {2} is empty, so the call is refused whatever the option.
  if ((f.GenresFamille - R).EstVide())
    throw EResultat(Nouveau<TResultatBaseModificationElementImpossible>());
  IPtr<IResultat> LRetour;
  e->GetResultatSelonOption(LRetour, AOption);
  LPortee.Valider();
  return LRetour;
}

// An element of the array variant: its first failure raised.
void ModifierGenresElement(TAppelDeclare& a) {
  // The returned result can be dropped because this option makes a refusal raise.
  ServiceRequis<IServiceFamille>(a.Base)->ModifierGenres(
      a.Numero, Parametre<TypeGenresFamille>(a, u"AGenresAjoutes"),
      Parametre<TypeGenresFamille>(a, u"AGenresSoustraits"), OOT_AnnulerSiErreur);
}

constexpr auto& Familles = TableSco<&TBaseXiSco::XiFamille>;

}  // namespace service_famille

const TDeclarationService& DeclarationServiceFamille() {
  using enum TypeOperationDeclaree;
  using namespace service_famille;
  // The default check is switched off on each modification and deletion, so no family is refused
  // for being protected; the refusals come from the hooks and ModifierGenres.
  static const TDeclarationService d{
      .Nom = u"TServiceFamille",
      .Interface = IServiceFamille::IID,
      .Table = &Familles,
      .Operations = {{.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"AjouterGenre",
                      .Genre = Modification,
                      .ControlerParDefaut = false,
                      .Remplacer = &AjouterGenre},
                     {.Methode = u"EnleverGenre",
                      .Genre = Modification,
                      .ControlerParDefaut = false,
                      .Remplacer = &EnleverGenre},
                     {.Methode = u"ModifierNom",
                      .Genre = Modification,
                      .ControlerParDefaut = false},
                     {.Methode = u"ModifierGenresTableau",
                      .Genre = Modification,
                      .Tableau = true,
                      .ControlerParDefaut = false,
                      .Remplacer = &ModifierGenresElement},
                     {.Methode = u"Supprimer",
                      .Genre = Suppression,
                      .ControlerParDefaut = false,
                      .Avant = &LibererFamille},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .SansSucces = true,
                      .ControlerParDefaut = false,
                      .Avant = &LibererFamille}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        // Serves ModifierGenres, which is not among the declared operations because it returns a
        // result of its own.
        return Nouveau<TMethodesFamille>(b);
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceFamille);

}  // namespace tessaron
