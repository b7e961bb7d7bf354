// The service of the links between teachers and school-life
// establishments: creation (no check beyond the table's), deletion of a
// deletable row, the array deletion (successes counted), and a teacher's
// establishments made exactly a list in one level. Main thread only.
#include <algorithm>
#include <span>
#include <vector>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/people/ServiceSco_RelationProfesseurEtablissementVS.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/people/TableSco_RelationProfesseurEtablissementVS.h"
#include "school/model/structure/TableSco_Etablissement.h"

namespace tessaron {

namespace relation_professeur_etablissement_vs {

// Brings a teacher's stored establishments in line with a wanted list by deleting the links
// outside it and creating the absent ones. The declaration gives single creations and deletions to
// the frame, while the class below supplies the one method that works on a whole list. That method
// takes its rows from the table but writes through the service, all inside one transaction scope.
constexpr auto& Relations = TableSco<&TBaseXiSco::XiRelationProfesseurEtablissementVS>;
constexpr auto& Professeurs = TableSco<&TBaseXiSco::XiProfesseur>;
constexpr auto& Etablissements = TableSco<&TBaseXiSco::XiEtablissement>;

// Holds only the list method; the rest of the interface falls to the TNonApplicable base, since
// the frame serves it from the declared operations.
class TPropresRelationProfesseurEtablissementVS
    : public TObjetInterfacable,
      public TNonApplicable_IServiceRelationProfesseurEtablissementVS {
 public:
  TS_CLASSE(TPropresRelationProfesseurEtablissementVS, TObjetInterfacable)
  TS_INTERFACES(IServiceRelationProfesseurEtablissementVS)
  explicit TPropresRelationProfesseurEtablissementVS(TBaseXiSco* ABase)
      : TObjetInterfacable(true), FBase(ABase) {}

  // Through the service's own Supprimer and Creer, their checks included;
  // the first failure undoes the whole.
  void DefinirEtablissementPourProfesseur(
      uint32_t ANumeroProfesseur, std::span<const uint32_t> ATableauEtablissements) override {
    // Covers both loops, so the deletions and the creations stand or fall together. With links to
    // 3 and 5 stored and a list of 5 and 8, the link to 3 is deleted, 5 keeps its row and 8 gets a
    // new one. An empty list deletes every link of the teacher.
    TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
    IPtr<IServiceRelationProfesseurEtablissementVS> s =
        ServiceRequis<IServiceRelationProfesseurEtablissementVS>(FBase);
    TXiRelationProfesseurEtablissementVS* t = FBase->XiRelationProfesseurEtablissementVS();
    for (uint32_t r : t->ListerParProfesseur(ANumeroProfesseur)) {
      // The establishment is read before the deletion, while the row still exists.
      const uint32_t e = t->Article(r).NumeroEtablissement;
      if (std::find(ATableauEtablissements.begin(), ATableauEtablissements.end(), e) ==
          ATableauEtablissements.end())
        s->Supprimer(r);
    }
    for (uint32_t e : ATableauEtablissements) {
      // Looked up afresh at each turn: this keeps the links left by the first loop, and an
      // establishment listed twice finds the link its first occurrence made.
      if (t->TrouverRelation(ANumeroProfesseur, e) != 0) continue;
      uint32_t LCree = 0;
      s->Creer(ANumeroProfesseur, e, LCree);
    }
    LPortee.Valider();
  }

 private:
  // Not owned: the base must outlive this object.
  TBaseXiSco* FBase;
};

// The factory the declaration names in MethodesPropres; it hands the frame an object bound to the
// given base.
IPtr<IInterface> Propres(TBaseXiSco* ABase) {
  return IPtr<IInterface>(Nouveau<TPropresRelationProfesseurEtablissementVS>(ABase));
}

}  // namespace relation_professeur_etablissement_vs

const TDeclarationService& DeclarationServiceRelationProfesseurEtablissementVS() {
  using enum TypeOperationDeclaree;
  using namespace relation_professeur_etablissement_vs;
  static const TDeclarationService d{
      .Nom = u"TServiceRelationProfesseurEtablissementVS",
      .Interface = IServiceRelationProfesseurEtablissementVS::IID,
      .Table = &Relations,
      .Operations = {{.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"Supprimer", .Genre = Suppression},
                     {.Methode = u"SupprimerTableau", .Genre = Suppression, .Tableau = true}},
      .Liens = {{u"Creer", u"ANumeroProfesseur", &Professeurs},
                {u"Creer", u"ANumeroEtablissement", &Etablissements},
                {u"DefinirEtablissementPourProfesseur", u"ANumeroProfesseur", &Professeurs},
                {u"DefinirEtablissementPourProfesseur", u"ATableauEtablissements.Elements",
                 &Etablissements}},
      .MethodesPropres = &Propres,
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRelationProfesseurEtablissementVS);

}  // namespace tessaron
