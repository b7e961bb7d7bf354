// The main teachers of a class: a link created, arrays of them created
// from a class's teachers or a teacher's classes (successes counted, by the
// frame), the deletions, and the replacement of a class's main teachers,
// each of the last two in a level of its own, failures skipped. Each method
// needs "Base.Modifier", checked at dispatch. Main thread only.
#include <vector>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/people/ServiceSco_RelationClassePP.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/people/TableSco_RelationClassePP.h"
#include "school/model/structure/TableSco_Classe.h"
#include "service/base/ResultatBase.h"

namespace tessaron {

namespace relation_classe_pp {

// These references name the table descriptors whose addresses the declaration stores in its Table,
// TableResultat and Liens entries; being namespace constants, they stay valid as long as the
// static declaration that points at them.
constexpr auto& Relations = TableSco<&TBaseXiSco::XiRelationClassePP>;
constexpr auto& Classes = TableSco<&TBaseXiSco::XiClasse>;
constexpr auto& Professeurs = TableSco<&TBaseXiSco::XiProfesseur>;

// Holds just the two methods that Operations below does not describe; the other methods of the
// interface come from the second base, so that the class can be instantiated. A method added here
// and not declared as an operation has to do its own work and open its own level.
class TPropresRelationClassePP : public TObjetInterfacable,
                                 public TNonApplicable_IServiceRelationClassePP {
 public:
  TS_CLASSE(TPropresRelationClassePP, TObjetInterfacable)
  TS_INTERFACES(IServiceRelationClassePP)
  explicit TPropresRelationClassePP(TBaseXiSco* ABase) : TObjetInterfacable(true), FBase(ABase) {}

  // The links are listed in full before the first one goes, and a class without links passes an
  // empty list. An exception before Valider leaves the level unvalidated.
  void SupprimerPPxDeClasse(uint32_t ANumeroClasse) override {
    TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
    const std::vector<uint32_t> l =
        FBase->XiRelationClassePP()->ListerRelationsDeClasse(ANumeroClasse);
    // With this option a link that cannot be deleted does not stop the others, so the class may
    // still have links after a normal return.
    Service()->SupprimerTableau(l, OOT_ContinuerSiErreur);
    LPortee.Valider();
  }

  // Replaces the whole set instead of comparing the two. With teachers 5 and 7 linked and 7 and 9
  // given, both old links are deleted, then links for 7 and 9 are created, so teacher 7 gets a new
  // link row too. An empty array just removes the links.
  void SubstituerPPxDeClasseAvecProfesseurs(
      uint32_t ANumeroClasse, std::span<const uint32_t> ATableauProfesseurs) override {
    TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
    IPtr<IServiceRelationClassePP> s = Service();
    // The deletion has to come first: it lists whatever links the class has at that moment, so
    // after the creation it would take the new ones as well. Its own level opens inside this one.
    s->SupprimerPPxDeClasse(ANumeroClasse);
    // Called through the service because this class does not implement the array creation. The
    // method returns nothing, so its caller is not told which teachers were skipped.
    s->CreerTableauAvecProfesseurs(ANumeroClasse, ATableauProfesseurs, OOT_ContinuerSiErreur);
    LPortee.Valider();
  }

 private:
  IPtr<IServiceRelationClassePP> Service() const {
    return ServiceRequis<IServiceRelationClassePP>(FBase);
  }

  // Not owned: the base has to outlive this object.
  TBaseXiSco* FBase;
};

IPtr<IInterface> Propres(TBaseXiSco* ABase) {
  return IPtr<IInterface>(Nouveau<TPropresRelationClassePP>(ABase));
}

}  // namespace relation_classe_pp

const TDeclarationService& DeclarationServiceRelationClassePP() {
  using enum TypeOperationDeclaree;
  using enum TypeControleLien;
  using namespace relation_classe_pp;
  // Built on the first call, then the same object is returned. In an array creation each element
  // fills the field named in ChampsDesParametres: class 12 with teachers 5 and 9 gives the records
  // (12, 5) and (12, 9).
  static const TDeclarationService d{
      .Nom = u"TServiceRelationClassePP",
      .Interface = IServiceRelationClassePP::IID,
      .Table = &Relations,
      .Operations = {{.Methode = u"Creer", .Genre = Creation},
                     // The fixed record checked once; the result lists the array's elements.
                     {.Methode = u"CreerTableauAvecProfesseurs",
                      .Genre = Creation,
                      .ChampsDesParametres = {{u"ATableauProfesseurs", u"NumeroProfesseur"}},
                      .Tableau = true,
                      .TableResultat = &Professeurs},
                     {.Methode = u"CreerTableauAvecClasses",
                      .Genre = Creation,
                      .ChampsDesParametres = {{u"ATableauClasses", u"NumeroClasse"}},
                      .Tableau = true,
                      .TableResultat = &Classes},
                     {.Methode = u"Supprimer", .Genre = Suppression},
                     {.Methode = u"SupprimerTableau", .Genre = Suppression, .Tableau = true}},
      .Liens = {{u"Creer", u"ANumeroClasse", &Classes},
                {u"Creer", u"ANumeroProfesseur", &Professeurs},
                {u"CreerTableauAvecProfesseurs", u"ANumeroClasse", &Classes, Existant},
                {u"CreerTableauAvecProfesseurs", u"ATableauProfesseurs.Elements", &Professeurs},
                {u"CreerTableauAvecClasses", u"ANumeroProfesseur", &Professeurs, Existant},
                {u"CreerTableauAvecClasses", u"ATableauClasses.Elements", &Classes},
                {u"SupprimerPPxDeClasse", u"ANumeroClasse", &Classes},
                {u"SubstituerPPxDeClasseAvecProfesseurs", u"ANumeroClasse", &Classes},
                {u"SubstituerPPxDeClasseAvecProfesseurs", u"ATableauProfesseurs.Elements",
                 &Professeurs}},
      .MethodesPropres = &Propres,
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRelationClassePP);

}  // namespace tessaron
