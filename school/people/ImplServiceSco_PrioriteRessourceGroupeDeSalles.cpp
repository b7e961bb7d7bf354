// The room-group priorities of a base (IServicePrioriteRessourceGroupeDeSalles):
// per group, kind and resource a rank (0 first). MiseAJourDeGroupeDeSalles
// ranks again the teachers and classes of the courses that use the group
// as a room (a father course counted through its sons, a class part as its
// class): those already ranked keep their order, the others follow by
// number. Only the teachers' and classes' ranks are rewritten, the group's
// other ranks stay, and the rebuild runs in one level. Main thread only.
#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/timetable/ServiceSco_PrioriteRessourceGroupeDeSalles.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/structure/TableSco_Salle.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_PrioriteRessourceGroupeDeSalles.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"

namespace tessaron {

namespace service_priorite_groupe_salles {

using G = TypeGenreRessource;

constexpr auto& Priorites = TableSco<&TBaseXiSco::XiPrioriteRessourceGroupeDeSalles>;
// Room groups are looked up in the room table: both links on ANumeroGroupeDeSalles point here, and
// MiseAJourDeGroupeDeSalles checks its group against the same XiSalle.
constexpr auto& Salles = TableSco<&TBaseXiSco::XiSalle>;

// Serves as a mask. A relation whose weeks, intersected with 1 to KDerniereSemaineDomaine, leave
// nothing does not count as a use.
TypeDomaine Annee() {
  TypeDomaine r;
  r.AjouterIntervalle(1, KDerniereSemaineDomaine);
  return r;
}

// The kinds the rebuild ranks, in the order it writes them.
constexpr G KGenresRanges[] = {G::Professeur, G::Classe};

// Holds only the rebuild, the one method that the declaration's operations do not cover.
class TMethodesPriorite : public TObjetInterfacable,
                          public TNonApplicable_IServicePrioriteRessourceGroupeDeSalles {
 public:
  TS_CLASSE(TMethodesPriorite, TObjetInterfacable)
  TS_INTERFACES(IServicePrioriteRessourceGroupeDeSalles)
  explicit TMethodesPriorite(TBaseXiSco* ABase) : TObjetInterfacable(true), FBase(ABase) {}

  void MiseAJourDeGroupeDeSalles(uint32_t AGroupe) override {
    TCustomXi::VerifierArticleExiste(FBase->XiSalle(), AGroupe, false);
    const std::map<G, std::set<uint32_t>> LUtilises = Utilises(AGroupe);
    TXiPrioriteRessourceGroupeDeSalles* t = FBase->XiPrioriteRessourceGroupeDeSalles();
    std::map<G, std::vector<uint32_t>> LGardes;
    std::vector<uint32_t> LAnciens;
    bool LChange = false;
    // The order in which this list comes back is the order that the kept resources retain.
    for (uint32_t n : t->ListerPrioritesDuGroupeDeSalles(AGroupe)) {
      const TypePrioriteRessourceGroupeDeSalles& p = t->Article(n);
      // Skipping the other kinds keeps them out of LAnciens, so the deletion below spares them. It
      // also protects the at() that follows, which would throw for a kind without a key in
      // LUtilises.
      if (std::find(std::begin(KGenresRanges), std::end(KGenresRanges), p.GenreRessource) ==
          std::end(KGenresRanges))
        continue;
      // Kept entries are listed too, because the rebuild deletes the old ranks of both kinds and
      // creates them afresh.
      LAnciens.push_back(n);
      if (LUtilises.at(p.GenreRessource).contains(p.NumeroRessource))
        LGardes[p.GenreRessource].push_back(p.NumeroRessource);
      else
        LChange = true;
    }
    // What was kept is part of what is used, so with one entry per resource a smaller count means
    // that a used resource has no rank yet: used {3, 7, 9} against kept [7, 3] gives 3 and 2,
    // hence a rebuild.
    for (G g : KGenresRanges)
      if (LGardes[g].size() != LUtilises.at(g).size()) LChange = true;
    // Only membership counts here. If the same resources are still used, ranks such as 0 and 5, or
    // two equal ones, stay as they are and no transaction is opened.
    if (!LChange) return;
    // Creer and SupprimerTableau are operations of the declared service and are not written in
    // this class, so the rebuild goes through that service.
    IPtr<IServicePrioriteRessourceGroupeDeSalles> s =
        ServiceRequis<IServicePrioriteRessourceGroupeDeSalles>(FBase);
    TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
    if (!LAnciens.empty()) s->SupprimerTableau(LAnciens, OOT_ContinuerSiErreur);
    for (G g : KGenresRanges) {
      // The set is read in ascending order, so kept [9, 4] with used {2, 4, 9} gives [9, 4, 2],
      // written with ranks 0, 1 and 2. Ranks start again at 0 for the next kind.
      std::vector<uint32_t> LOrdre = LGardes[g];
      for (uint32_t r : LUtilises.at(g))
        if (std::find(LOrdre.begin(), LOrdre.end(), r) == LOrdre.end()) LOrdre.push_back(r);
      for (uint32_t i = 0; i < LOrdre.size(); ++i) {
        uint32_t n = 0;
        s->Creer(AGroupe, LOrdre[i], g, i, n);
      }
    }
    // Reached only once the creations have run; an exception before this point leaves the scope
    // without validation.
    LPortee.Valider();
  }

 private:
  // The teachers and classes of the courses, fathers left out, in which
  // the group is a room in some week of the year.
  std::map<G, std::set<uint32_t>> Utilises(uint32_t AGroupe) {
    // Both keys exist from the start, even for a group that no course uses, because the caller
    // reads them with at().
    std::map<G, std::set<uint32_t>> r{{G::Professeur, {}}, {G::Classe, {}}};
    TXiRelationCoursRessource* t = FBase->XiRelationCoursRessource();
    const TypeDomaine A = Annee();
    // A set, so a course tied to the group by several relations is examined once.
    std::set<uint32_t> LCours;
    for (uint32_t n : t->ListerRelationsParRessource(AGroupe, G::Salle))
      if (!(t->Article(n).DomaineRelation * A).EstVide()) LCours.insert(t->Article(n).NumeroCours);
    for (uint32_t c : LCours) {
      const TypeCours* x = FBase->XiCours()->TrouverArticle(c);
      if (!x || x->Parente == TypeParenteCours::CoursPere) continue;
      // The weeks of each resource are tested against the year, not against the room's weeks: a
      // teacher present in weeks 1 to 10 counts even if the group serves the course in weeks 20 to
      // 30.
      for (uint32_t n : t->ListerRelationsDuCours(c)) {
        const TypeRelationCoursRessource& l = t->Article(n);
        if ((l.DomaineRelation * A).EstVide()) continue;
        // A class reached directly and through two of its parts is inserted once. A part whose
        // article is not found adds nothing, and other kinds are ignored.
        if (l.GenreRessource == G::Professeur || l.GenreRessource == G::Classe)
          r[l.GenreRessource].insert(l.NumeroRessource);
        else if (l.GenreRessource == G::PartieDivision)
          if (const TypePartieDeClasse* p =
                  FBase->XiPartieDeClasse()->TrouverArticle(l.NumeroRessource))
            r[G::Classe].insert(p->NumeroClasse);
      }
    }
    return r;
  }

  // Not owned: the base must outlive this object.
  TBaseXiSco* FBase;
};

// ModifierPrioriteRessource: any rank, equal ones allowed.
void ModifierPriorite(TAppelDeclare& a) {
  TXiPrioriteRessourceGroupeDeSalles* t = a.Base->XiPrioriteRessourceGroupeDeSalles();
  TypePrioriteRessourceGroupeDeSalles p;
  // The whole article is read first, so that writing it back changes the rank and leaves the other
  // fields as they were.
  t->LireExistant(a.Numero, p);
  p.PrioriteRessource = Parametre<uint32_t>(a, u"APriorite");
  t->Modifier(a.Numero, p);
}

}  // namespace service_priorite_groupe_salles

const TDeclarationService& DeclarationServicePrioriteRessourceGroupeDeSalles() {
  using enum TypeOperationDeclaree;
  using namespace service_priorite_groupe_salles;
  // Built once, at the first call, so the returned reference stays valid afterwards. Methods and
  // parameters are designated by text, so a renaming in the interface has to be carried over here.
  static const TDeclarationService d{
      .Nom = u"TServicePrioriteRessourceGroupeDeSalles",
      .Interface = IServicePrioriteRessourceGroupeDeSalles::IID,
      .Table = &Priorites,
      .Operations = {{.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"ModifierPrioriteRessource",
                      .Genre = Modification,
                      .ControlerParDefaut = false,
                      .Remplacer = &ModifierPriorite},
                     {.Methode = u"Supprimer", .Genre = Suppression, .ControlerParDefaut = false},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .SansSucces = true,
                      .ControlerParDefaut = false}},
      .Liens = {{.Methode = u"Creer", .Parametre = u"ANumeroGroupeDeSalles", .Table = &Salles},
                {.Methode = u"MiseAJourDeGroupeDeSalles",
                 .Parametre = u"ANumeroGroupeDeSalles",
                 .Table = &Salles}},
      .LiensGenre = {{.Methode = u"Creer",
                      .Parametre = u"ANumeroRessource",
                      .ParametreGenre = u"AGenreRessource",
                      .TypeGenre = &InfoType<TypeGenreRessource>}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        return IPtr<IInterface>(Nouveau<TMethodesPriorite>(b));
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServicePrioriteRessourceGroupeDeSalles);

}  // namespace tessaron
