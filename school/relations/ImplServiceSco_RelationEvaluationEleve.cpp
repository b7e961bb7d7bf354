// The service of the pupils' results on evaluation entries: the frame's
// creation, setters, deletions and their arrays, and a list of records
// inserted as given. Main thread only.
#include <span>

#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_RelationEvaluationEleve.h"
#include "school/model/grading/TablesScoCompetences.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/life/TableSco_Eleve.h"

namespace tessaron {

namespace relation_evaluation_eleve {

// Declares a service whose single operations are described as data, without hooks, and adds one
// hand-written method that inserts a list of records. The declaration names the table, the
// operations and the links, and its MethodesPropres member gives the function that builds the
// object holding the list insertion. That insertion writes straight to the table, record by record
// in the order given.
constexpr auto& Resultats = TableSco<&TBaseXiSco::XiRelationEvaluationEleve>;
constexpr auto& Entrees = TableSco<&TBaseXiSco::XiRelationEvaluationSousItem>;
constexpr auto& Eleves = TableSco<&TBaseXiSco::XiEleve>;
constexpr auto& Niveaux = TableSco<&TBaseXiSco::XiNiveauDAcquisition>;

// Implements the list insertion and takes the interface's remaining methods from the
// TNonApplicable base; those operations are served from the declaration instead. FBase must stay
// valid as long as this object is used.
class TPropresRelationEvaluationEleve : public TObjetInterfacable,
                                        public TNonApplicable_IServiceRelationEvaluationEleve {
 public:
  TS_CLASSE(TPropresRelationEvaluationEleve, TObjetInterfacable)
  TS_INTERFACES(IServiceRelationEvaluationEleve)
  explicit TPropresRelationEvaluationEleve(TBaseXiSco* ABase)
      : TObjetInterfacable(true), FBase(ABase) {}

  void CreerListe(std::span<const TypeRelationEvaluationEleve> ATableau) override {
    // No transaction is opened here. If a record is refused by an exception, the loop stops there:
    // with four records and a failure on the third, two have been handed to the table and the
    // fourth is not tried.
    for (const TypeRelationEvaluationEleve& x : ATableau) {
      // A copy is needed because the span's records are const.
      TypeRelationEvaluationEleve r = x;
      // The one field changed: the number of the incoming record is ignored, so it cannot stand
      // for an existing row. Pupil, entry, level, date and observation go in as received.
      r.Ident = 0;
      // The return value is dropped, so a caller that needs the new rows' numbers must look them
      // up.
      FBase->XiRelationEvaluationEleve()->CreerArticle(r);
    }
  }

 private:
  TBaseXiSco* FBase;
};

// Builds the object for one given base; the declaration stores the address of this function.
IPtr<IInterface> Propres(TBaseXiSco* ABase) {
  return IPtr<IInterface>(Nouveau<TPropresRelationEvaluationEleve>(ABase));
}

}  // namespace relation_evaluation_eleve

const TDeclarationService& DeclarationServiceRelationEvaluationEleve() {
  using enum TypeOperationDeclaree;
  using namespace relation_evaluation_eleve;
  // Built once and shared by later calls. The array setters name their Champ explicitly, while the
  // scalar setters of the date and the observation leave it out. The Enregistrement link covers
  // the whole records of CreerListe, and the others cover one number each.
  static const TDeclarationService d{
      .Nom = u"TServiceRelationEvaluationEleve",
      .Interface = IServiceRelationEvaluationEleve::IID,
      .Table = &Resultats,
      .Operations = {{.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"ModifierNiveauDAcquisition",
                      .Genre = Modification,
                      .Champ = u"NumeroNiveauDAcquisition"},
                     {.Methode = u"ModifierNiveauDAcquisitionTableau",
                      .Genre = Modification,
                      .Champ = u"NumeroNiveauDAcquisition",
                      .Tableau = true},
                     {.Methode = u"ModifierDateEvaluation", .Genre = Modification},
                     {.Methode = u"ModifierDateEvaluationTableau",
                      .Genre = Modification,
                      .Champ = u"DateEvaluation",
                      .Tableau = true},
                     {.Methode = u"ModifierObservation", .Genre = Modification},
                     {.Methode = u"ModifierObservationTableau",
                      .Genre = Modification,
                      .Champ = u"Observation",
                      .Tableau = true},
                     {.Methode = u"Supprimer", .Genre = Suppression},
                     {.Methode = u"SupprimerTableau", .Genre = Suppression, .Tableau = true}},
      .Liens = {{.Methode = u"CreerListe",
                 .Parametre = u"ATableauRelationsEvaluationEleve.Elements",
                 .Table = &Resultats,
                 .Enregistrement = true},
                {u"Creer", u"ANumeroRelationEvaluationSousItem", &Entrees},
                {u"Creer", u"ANumeroEleve", &Eleves},
                {u"Creer", u"ANumeroNiveauDAcquisition", &Niveaux},
                {u"ModifierNiveauDAcquisition", u"ANumeroNiveauDAcquisition", &Niveaux},
                {u"ModifierNiveauDAcquisitionTableau", u"ANumeroNiveauDAcquisition", &Niveaux}},
      .MethodesPropres = &Propres,
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRelationEvaluationEleve);

}  // namespace tessaron
