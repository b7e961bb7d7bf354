// What the rights object reads in a school base: the display filters of a
// logged teacher over the whole year, the teachers of a course, the
// replacement courses and the precisions of rights.
#include <algorithm>

#include "school/base/BaseXiSco.h"
#include "school/model/people/TableSco_RelationClassePP.h"
#include "school/model/people/TableSco_RelationEleveResponsable.h"
#include "school/model/structure/TableSco_RelationSalles.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_PrecisionDroit.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/model/timetable/TableSco_RelationCoursSubstitut.h"
#include "school/people/DroitsConnexion.h"
#include "school/queries/grading/RequetesEquipePedagogique.h"
#include "school/queries/life/RequetesEleve.h"

namespace tessaron {

namespace {

// The whole school year and beyond.
constexpr TDateTime CDebutToujours = 0;
constexpr TDateTime CFinToujours = 2958465;  // 31/12/9999

// The sort has to come first, since std::unique drops only equal neighbours: {7, 3, 7} becomes {3,
// 7, 7}, then {3, 7}. An empty list comes back empty.
std::vector<uint32_t> Trie(std::vector<uint32_t> ANumeros) {
  std::sort(ANumeros.begin(), ANumeros.end());
  ANumeros.erase(std::unique(ANumeros.begin(), ANumeros.end()), ANumeros.end());
  return ANumeros;
}

// Reads the set by index and passes the copy through Trie, so the filters do not depend on the
// order in which the set holds its numbers.
std::vector<uint32_t> VersVecteur(const TypeEnsembleCardinal& AEnsemble) {
  std::vector<uint32_t> r;
  for (int32_t i = 0; i < AEnsemble.Count(); ++i) r.push_back(AEnsemble[i]);
  return Trie(std::move(r));
}

class TSourceDroitsBaseSco : public ISourceDroitsBase {
 public:
  explicit TSourceDroitsBaseSco(TBaseXiSco* ABase) : B(ABase) {}

  // The order of the assignments matters: eGFA_MesEleves and eGFA_MesCollegues are worked out from
  // eGFA_MesClasses, and the responsibles from eGFA_MesEleves. Moving one of them above its source
  // would compute it from whatever AFiltres held before the call.
  void CalculerFiltres(uint32_t AProfesseur, TypeFiltresAffichage& AFiltres) override {
    const std::vector<uint32_t> pp =
        Trie(B->XiRelationClassePP()->ListerClassesDeProfesseurPrincipal(AProfesseur));
    TRequetesEquipePedagogique* q = B->RequetesEquipePedagogique();
    // Replacement courses are left out by this status, so taking over a lesson does not by itself
    // make the class one of the teacher's own.
    const TypeStatutsCours statuts{TypeStatutCours::EnseignementNormal};
    const TypeEtatsCours etats{TypeEtatCours::Pose, TypeEtatCours::APoser};
    AFiltres[eGFA_MonEquipePedagogiquePP] = Collegues(pp, AProfesseur);
    AFiltres[eGFA_MesClasses] = VersVecteur(
        q->EnsembleClassesDuProfesseurEquipe(AProfesseur, true, etats, statuts, true, true, true));
    AFiltres[eGFA_MesGroupes] = VersVecteur(
        q->EnsembleGroupesDuProfesseurEquipe(AProfesseur, true, etats, statuts, true, true));
    AFiltres[eGFA_MesEleves] = Eleves(AFiltres[eGFA_MesClasses]);
    AFiltres[eGFA_MesCollegues] = Collegues(AFiltres[eGFA_MesClasses], AProfesseur);
    AFiltres[eGFA_MesElevesPP] = Eleves(pp);
    // A responsible of two siblings is gathered twice here; Trie keeps him once.
    std::vector<uint32_t> responsables;
    for (uint32_t e : AFiltres[eGFA_MesEleves])
      for (uint32_t r : B->XiRelationEleveResponsable()->ListerResponsablesDEleve(e))
        responsables.push_back(r);
    AFiltres[eGFA_MesElevesResponsables] = Trie(std::move(responsables));
  }

  // The teachers come in the order of the relations and do not go through Trie, unlike the
  // filters.
  std::vector<uint32_t> ProfesseursDuCours(uint32_t ACours) override {
    std::vector<uint32_t> r;
    TXiRelationCoursRessource* t = B->XiRelationCoursRessource();
    for (uint32_t n : t->ListerRelationsDuCoursDeGenre(ACours, TypeGenreRessource::Professeur))
      r.push_back(t->Article(n).NumeroRessource);
    return r;
  }

  // A course that cannot be read gives false. The tests stop at the first that fails, so the
  // status is looked at only once Lire has filled the record.
  bool EstRemplacementSansSubstitut(uint32_t ACours) override {
    TypeCours c;
    return B->XiCours()->Lire(ACours, c) &&
           c.StatutCours == TypeStatutCours::EnseignementRemplacement &&
           B->XiRelationCoursSubstitut()->ListerRelationsDuCoursSubstitut(ACours).empty();
  }

  std::vector<uint32_t> ProfesseursAvecSuppression(uint32_t ACours) override {
    std::vector<uint32_t> r;
    TXiPrecisionDroit* t = B->XiPrecisionDroit();
    // The table selects by course and kind of right only, so the precisions given to recipients
    // other than a teacher are dropped in the loop.
    for (uint32_t n : t->ListerParSurEtGenre(GPD_SuppressionCours, GPDS_Cours, ACours)) {
      const TypePrecisionDroit& p = t->Article(n);
      if (p.Pour.Genre == GPDP_Professeur) r.push_back(p.Pour.NumeroPour);
    }
    return r;
  }

  bool APrecision(TypeGenrePrecisionDroit AGenre, const TypePrecisionDroitSur& ASur,
                  const TypePrecisionDroitPour& APour) override {
    // Chercher gives the number of the precision found, and 0 means there is none.
    return B->XiPrecisionDroit()->Chercher(ASur.Genre, ASur.NumeroSur, APour.Genre,
                                           APour.NumeroPour, AGenre) != 0;
  }

  bool APrecisionDeGenre(TypeGenrePrecisionDroit AGenre,
                         const TypePrecisionDroitPour& APour) override {
    // No object is given here: one precision of that kind for the recipient, on whatever object,
    // is enough.
    return !B->XiPrecisionDroit()->ListerParPourEtGenre(APour, AGenre).empty();
  }

  uint32_t GroupeDeSalles(uint32_t ASalle) override {
    return B->XiRelationSalles()->ChercherGroupeDeSalle(ASalle);
  }

 private:
  // The teachers of the teaching teams of the classes, AExclu left out.
  std::vector<uint32_t> Collegues(const std::vector<uint32_t>& AClasses, uint32_t AExclu) {
    // With teams {2, 5} and {5, 8} and AExclu 2, the loop gathers 5, 5, 8 and the result is {5,
    // 8}. No class gives an empty list.
    std::vector<uint32_t> r;
    for (uint32_t c : AClasses) {
      const TypeEnsembleCardinal e =
          B->RequetesEquipePedagogique()->EnsembleEquipePedagogiqueDeLaClasse(
              c, TypeStatutsCours{TypeStatutCours::EnseignementNormal}, true, true, true);
      for (int32_t i = 0; i < e.Count(); ++i)
        if (e[i] != AExclu) r.push_back(e[i]);
    }
    return Trie(std::move(r));
  }

  std::vector<uint32_t> Eleves(const std::vector<uint32_t>& AClasses) {
    std::vector<uint32_t> r;
    for (uint32_t c : AClasses) {
      // Declared inside the loop, so that every class starts from an empty list.
      TypeTableauNumeros e;
      B->RequetesEleve()->ElevesDeClasse(c, false, CDebutToujours, CFinToujours, e);
      r.insert(r.end(), e.begin(), e.end());
    }
    return Trie(std::move(r));
  }

  // Borrowed, not owned: the base must outlive this object.
  TBaseXiSco* B;
};

}  // namespace

// A null base yields a null source, which the caller has to test; in exchange the methods above
// use B without checking it.
std::shared_ptr<ISourceDroitsBase> CreerSourceDroitsBase(TBaseXiSco* ABase) {
  if (!ABase) return nullptr;
  return std::make_shared<TSourceDroitsBaseSco>(ABase);
}

}  // namespace tessaron
