// The teacher-subject relations (IServiceRelationProfMatiere): the frame's
// creations, setters and deletions, and the principal subjects of each real
// teacher computed from the forecast. The table
// refuses a second link of a pair, the empty teacher and the empty
// subject. Main thread only.
#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/people/ServiceSco_RelationProfMatiere.h"
#include "school/model/forecast/TableSco_AlignementMatierePrevisionnel.h"
#include "school/model/forecast/TableSco_ProfesseurPrevisionnel.h"
#include "school/model/forecast/TableSco_RelationProfesseurPrevisionnel.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/people/TableSco_RelationProfMatiere.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/structure/TableSco_Matiere.h"

namespace tessaron {

namespace relation_prof_matiere {

// Declares the service and adds one computed operation, which marks the principal subjects of the
// real teachers. The forecast lines are first summed into totals per teacher and relation; each
// teacher's relations are then split by comparing their totals with his largest one. The two
// resulting lists are written through the service's own array setter, so the computation depends
// on the declaration below, which in turn creates the object that runs it.
constexpr auto& Relations = TableSco<&TBaseXiSco::XiRelationProfMatiere>;
constexpr auto& Professeurs = TableSco<&TBaseXiSco::XiProfesseur>;
constexpr auto& Matieres = TableSco<&TBaseXiSco::XiMatiere>;

// Only the computation is overridden here; the interface's other methods come from the
// TNonApplicable base, the declared operations being described separately.
class TMethodesRelationProfMatiere : public TObjetInterfacable,
                                     public TNonApplicable_IServiceRelationProfMatiere {
 public:
  TS_CLASSE(TMethodesRelationProfMatiere, TObjetInterfacable)
  TS_INTERFACES(IServiceRelationProfMatiere)
  explicit TMethodesRelationProfMatiere(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}

  // One transaction for every teacher; the forecast lines read once.
  void InitialiserMatierePrincipale() override {
    // Opened before the totals are read, so that reading and writing share it; an exception on the
    // way leaves without reaching Valider.
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    const TTotaux LTotaux = TotauxPrevisionnels();
    TXiProfesseur* p = B->XiProfesseur();
    // Stands in for a teacher without totals; being static and const, it lets the conditional
    // below yield a reference in both cases, with no map copied.
    static const std::map<uint32_t, int64_t> LAucun;
    for (uint32_t LProf : p->GetNumerosArticles()) {
      if (!p->EstProfesseurReel(LProf)) continue;
      const auto t = LTotaux.find(LProf);
      // Called even without totals: the teacher's relations not created manually then all lose the
      // principal mark, which clears what an earlier forecast had set.
      InitialiserProfesseur(LProf, t == LTotaux.end() ? LAucun : t->second);
    }
    LPortee.Valider();
  }

 private:
  // By wished teacher, the forecast total of each of his relations, in places.
  using TTotaux = std::map<uint32_t, std::map<uint32_t, int64_t>>;

  TTotaux TotauxPrevisionnels() {
    TXiProfesseurPrevisionnel* lp = B->XiProfesseurPrevisionnel();
    TXiAlignementMatierePrevisionnel* am = B->XiAlignementMatierePrevisionnel();
    TXiRelationProfMatiere* r = B->XiRelationProfMatiere();
    TTotaux LTotaux;
    for (uint32_t LLigne : lp->GetNumerosArticles()) {
      const TypeProfesseurPrevisionnel& l = lp->Article(LLigne);
      if (l.NumeroProfSouhaite == 0 || l.NumeroAlignementMatiere == 0) continue;
      const TypeAlignementMatierePrevisionnel* a = am->TrouverArticle(l.NumeroAlignementMatiere);
      if (!a) continue;
      // A line whose teacher and subject have no relation is dropped; none is created for it.
      const uint32_t LRelation = r->ChercherRelation(l.NumeroProfSouhaite, a->NumeroMatiere);
      // A new entry starts at 0, so two lines of 4 and 2 places for the same pair give 6.
      if (LRelation)
        LTotaux[l.NumeroProfSouhaite][LRelation] +=
            B->ParametresGrille()->NombrePlacesDansDuree(l.Duree);
    }
    return LTotaux;
  }

  void InitialiserProfesseur(uint32_t AProf, const std::map<uint32_t, int64_t>& ATotaux) {
    // Ties are all principal: totals of 6, 6 and 2 give two principal relations and one secondary.
    // If the totals are all 0, the relations present in the map are still principal, those absent
    // from it are not.
    int64_t LPlusGrand = 0;
    for (const auto& [LRelation, LTotal] : ATotaux) LPlusGrand = std::max(LPlusGrand, LTotal);
    TXiRelationProfMatiere* r = B->XiRelationProfMatiere();
    std::vector<uint32_t> LPrincipales, LSecondaires;
    for (uint32_t LRelation : r->ListerParProf(AProf)) {
      // Manual relations keep their mark but still count in the maximum: with 8 places on a manual
      // one and 5 on another, the other becomes secondary.
      if (r->Article(LRelation).CreationManuelle) continue;
      const auto t = ATotaux.find(LRelation);
      (t != ATotaux.end() && t->second == LPlusGrand ? LPrincipales : LSecondaires)
          .push_back(LRelation);
    }
    const IPtr<IServiceRelationProfMatiere> s = ServiceRequis<IServiceRelationProfMatiere>(B);
    // A relation is in one list at most, so the second call cannot undo the first. A relation that
    // fails does not stop the rest of its list.
    s->ModifierMatierePrincipaleTableau(LPrincipales, true, OOT_ContinuerSiErreur);
    s->ModifierMatierePrincipaleTableau(LSecondaires, false, OOT_ContinuerSiErreur);
  }

  // Not owned: the base must outlive this object.
  TBaseXiSco* B;
};

}  // namespace relation_prof_matiere

const TDeclarationService& DeclarationServiceRelationProfMatiere() {
  using enum TypeOperationDeclaree;
  using enum TypeControleLien;
  using namespace relation_prof_matiere;
  // The array setter names its field because its method name ends in Tableau, unlike the field's.
  static const TDeclarationService d{
      .Nom = u"TServiceRelationProfMatiere",
      .Interface = IServiceRelationProfMatiere::IID,
      .Table = &Relations,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"ModifierMatierePrincipale",
                      .Genre = Modification,
                      .ControlerParDefaut = false},
                     {.Methode = u"ModifierMatierePrincipaleTableau",
                      .Genre = Modification,
                      .Champ = u"MatierePrincipale",
                      .Tableau = true,
                      .SansSucces = true,
                      .ControlerParDefaut = false},
                     {.Methode = u"ModifierCreationManuelle",
                      .Genre = Modification,
                      .ControlerParDefaut = false},
                     {.Methode = u"Supprimer", .Genre = Suppression, .ControlerParDefaut = false},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .SansSucces = true,
                      .ControlerParDefaut = false}},
      .Liens = {{.Methode = u"Creer",
                 .Parametre = u"ANumeroProf",
                 .Table = &Professeurs,
                 .Controle = Existant},
                {.Methode = u"Creer",
                 .Parametre = u"ANumeroMatiere",
                 .Table = &Matieres,
                 .Controle = Existant}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        // The lambda captures nothing, so the shared description stays tied to no base; the object
        // gets its base at each call.
        return Nouveau<TMethodesRelationProfMatiere>(b);
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRelationProfMatiere);

}  // namespace tessaron
