// The service of the simulations (IServiceSimulation): what-if sets of
// general coefficients for some classes, owned by a teacher (0: the
// school's). A teacher's connection owns what it creates or copies. A copy
// takes the source's classes (with an owner, only those he is a head
// teacher of) and its coefficients, each coefficient on the first standard
// grading period; a deletion takes the coefficients and the classes first.
// Both in a transaction of their own, through the services of those
// tables. Main thread only.
#include <cstdint>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/AuteurRequete.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_CoefficientGeneral.h"
#include "school/interfaces/grading/ServiceSco_RelationClasseSimulation.h"
#include "school/interfaces/grading/ServiceSco_Simulation.h"
#include "school/model/grading/TableSco_PeriodeNotation.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/people/TableSco_RelationClassePP.h"

namespace tessaron {

namespace service_simulation {

constexpr auto& Simulations = TableSco<&TBaseXiSco::XiSimulation>;
// Serves the links on ANumeroProfesseur, for Creer and for Dupliquer.
constexpr auto& Professeurs = TableSco<&TBaseXiSco::XiProfesseur>;

// Runs before both kinds of creation and rewrites the owner in the record about to be written, so
// the number that was asked for counts only as far as ProfesseurDeLAppel keeps it.
void ImposerProprietaire(TAppelDeclare& a) {
  // The cast holds only because this hook is attached to creations in the table of simulations; on
  // another table's operation it would read the wrong type.
  auto& s = *static_cast<TypeSimulation*>(a.Enregistrement);
  s.NumeroProfesseur = ProfesseurDeLAppel(a.Base, s.NumeroProfesseur);
}

// Links the copy to the classes of the source, by new relations; those of the source are left as
// they are.
void CopierClasses(TBaseXiSco* B, uint32_t ASource, uint32_t ACopie, uint32_t AProfesseur) {
  TXiRelationClasseSimulation* t = B->XiRelationClasseSimulation();
  for (uint32_t n : t->RelationsDeLaSimulation(ASource)) {
    const uint32_t LClasse = t->Article(n).NumeroClasse;
    // Example: the source has classes 3 and 5 and teacher 7 is a head teacher of 5 only, so his
    // copy gets 5 alone. With AProfesseur 0 the look-up is skipped and both are copied.
    if (AProfesseur != 0 && !B->XiRelationClassePP()->EstProfesseurPrincipal(AProfesseur, LClasse))
      continue;
    // The service must be given somewhere to put the new relation's number; nothing here uses it.
    uint32_t LCree = 0;
    ServiceRequis<IServiceRelationClasseSimulation>(B)->Creer(LClasse, ACopie, LCree);
  }
}

void CopierCoefficients(TBaseXiSco* B, uint32_t ASource, uint32_t ACopie) {
  TXiCoefficientGeneral* t = B->XiCoefficientGeneral();
  // Index 0 is the first standard period. It is read once, as every coefficient created below goes
  // on it whatever the period of its source.
  const uint32_t LPeriode = B->XiPeriodeNotation()->GetNumeroStd(0);
  for (uint32_t n : t->CoefficientsDeLaSimulation(ASource)) {
    // Held by value, because the service calls below write in the table this article comes from.
    const TypeCoefficientGeneral c = t->Article(n);
    // The copy holds one coefficient per subject. If the source lists subject 4 twice, with 2 and
    // then 3, the first pass creates it with 2 and the second finds it and sets 3: the last one
    // listed wins.
    if (const uint32_t e = t->ChercherCoefficientDeSimulation(c.NumeroMatiere, ACopie); e != 0) {
      ServiceRequis<IServiceCoefficientGeneral>(B)->ModifierValeurCoefficient(e, c.Coefficient);
    } else {
      uint32_t LCree = 0;
      ServiceRequis<IServiceCoefficientGeneral>(B)->Creer(c.NumeroMatiere, ACopie, 0, 0,
                                                          c.Coefficient, LPeriode, LCree);
    }
  }
}

// Used by both deletions before the simulation itself goes. The coefficients and the class
// relations are looked up by the simulation's number and removed one at a time; an exception from
// either service leaves the rest of the work undone.
void ViderSimulation(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  for (uint32_t n : B->XiCoefficientGeneral()->CoefficientsDeLaSimulation(a.Numero))
    ServiceRequis<IServiceCoefficientGeneral>(B)->Supprimer(n);
  for (uint32_t n : B->XiRelationClasseSimulation()->RelationsDeLaSimulation(a.Numero))
    ServiceRequis<IServiceRelationClasseSimulation>(B)->Supprimer(n);
}

// Only Dupliquer is written by hand; the other methods of the interface come from the
// TNonApplicable base, as the frame carries them out from the declaration.
class TMethodesSimulation : public TObjetInterfacable, public TNonApplicable_IServiceSimulation {
 public:
  TS_CLASSE(TMethodesSimulation, TObjetInterfacable)
  TS_INTERFACES(IServiceSimulation)
  explicit TMethodesSimulation(TBaseXiSco* ABase) : TObjetInterfacable(true), FBase(ABase) {}

  // A source that is no simulation gives an empty copy.
  void Dupliquer(uint32_t ANumeroSimulationACopier, uint32_t ANumeroProfesseur,
                 const UString& ALibelle, uint32_t& ANumeroCree) override {
    // Cleared first, so that a call that fails leaves 0 and not a number from an earlier use of
    // the variable.
    ANumeroCree = 0;
    // Settled once, before any write: the same number owns the copy and filters the classes, so
    // the two cannot disagree.
    const uint32_t LProfesseur = ProfesseurDeLAppel(FBase, ANumeroProfesseur);
    // Opened before the first write, so that the simulation, its classes and its coefficients
    // stand or fall together.
    TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
    uint32_t LCopie = 0;
    // Goes through the service and not the table, so ImposerProprietaire runs for a copy too. It
    // must come first, since the two steps after it need the copy's number.
    ServiceRequis<IServiceSimulation>(FBase)->Creer(LProfesseur, ALibelle, LCopie);
    CopierClasses(FBase, ANumeroSimulationACopier, LCopie, LProfesseur);
    CopierCoefficients(FBase, ANumeroSimulationACopier, LCopie);
    // Reached only when all three steps have returned without an exception; the caller receives
    // the number after that.
    LPortee.Valider();
    ANumeroCree = LCopie;
  }

 private:
  // Borrowed, not owned: the base must outlive this object.
  TBaseXiSco* FBase;
};

}  // namespace service_simulation

const TDeclarationService& DeclarationServiceSimulation() {
  using enum TypeOperationDeclaree;
  using enum TypeControleLien;
  using namespace service_simulation;
  // In Liens, ZeroOuExistant lets Creer take 0 for the school's own simulations as well as an
  // existing teacher; the three Dupliquer rows name no control and keep the default one.
  static const TDeclarationService d{
      .Nom = u"TServiceSimulation",
      .Interface = IServiceSimulation::IID,
      .Table = &Simulations,
      .Operations = {{.Methode = u"CreerSurModele",
                      .Genre = CreationSurModele,
                      .Avant = &ImposerProprietaire},
                     {.Methode = u"Creer", .Genre = Creation, .Avant = &ImposerProprietaire},
                     {.Methode = u"ModifierLibelle", .Genre = Modification},
                     {.Methode = u"Supprimer",
                      .Genre = Suppression,
                      .ControlerParDefaut = false,
                      .Avant = &ViderSimulation},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .GarderPrecedents = true,
                      .ControlerParDefaut = false,
                      .Avant = &ViderSimulation}},
      .Liens = {{u"Creer", u"ANumeroProfesseur", &Professeurs, ZeroOuExistant},
                {u"Dupliquer", u"ANumeroProfesseur", &Professeurs},
                {u"Dupliquer", u"ANumeroSimulationACopier", &Simulations},
                {u"Dupliquer", u"ANumeroCree", &Simulations}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        // Makes the object that carries Dupliquer, bound to the base it is given.
        return IPtr<IInterface>(Nouveau<TMethodesSimulation>(b));
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceSimulation);

}  // namespace tessaron
