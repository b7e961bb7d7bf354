// The subject groups pupils follow (IServiceRelationMetaMatiereEleve),
// possibly through one subject and one grading service: field writers over
// the rows, a creation per pupil of an array. Main thread only.
#include <span>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_RelationMetaMatiereEleve.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_MetaMatiere.h"
#include "service/base/ResultatBase.h"

namespace tessaron {

namespace relation_meta_matiere_eleve {

// Combines a declarative service with one method written by hand. The declaration describes
// creation, field changes and deletion as data, and its MethodesPropres factory supplies the
// object carrying the hand-written creation for an array of pupils. That method keeps no row
// logic: it fetches the service's interface from the base and calls Creer once per pupil, so a row
// made in bulk takes the same path as a single one.
constexpr auto& Relations = TableSco<&TBaseXiSco::XiRelationMetaMatiereEleve>;
constexpr auto& MetaMatieres = TableSco<&TBaseXiSco::XiMetaMatiere>;
constexpr auto& Eleves = TableSco<&TBaseXiSco::XiEleve>;
// The service and the subject are the optional links of a row: Creer and their single setters
// accept 0 for them, while the group and the pupil must exist.
constexpr auto& Services = TableSco<&TBaseXiSco::XiService>;
constexpr auto& Matieres = TableSco<&TBaseXiSco::XiMatiere>;

// Holds only the method that the declaration cannot express; the rest of the interface is
// inherited from the TNonApplicable base, which keeps this class instantiable.
class TMethodesRelationMetaMatiereEleve : public TObjetInterfacable,
                                          public TNonApplicable_IServiceRelationMetaMatiereEleve {
 public:
  TS_CLASSE(TMethodesRelationMetaMatiereEleve, TObjetInterfacable)
  TS_INTERFACES(IServiceRelationMetaMatiereEleve)
  explicit TMethodesRelationMetaMatiereEleve(TBaseXiSco* ABase)
      : TObjetInterfacable(true), B(ABase) {}

  // The group, service and subject are common to the whole array and only the pupil varies. With
  // pupils 12 and 15, group 4, service 0 and subject 7, the calls are Creer(4, 12, 0, 7) then
  // Creer(4, 15, 0, 7): the group comes before the pupil.
  IPtr<IResultat> CreerTableauPourTableauEleve(std::span<const uint32_t> AEleves,
                                               uint32_t AMetaMatiere, uint32_t AService,
                                               uint32_t AMatiere,
                                               const TypeOptionOperationTableau& AOption) override {
    // Obtained once, ahead of the loop, and reused for each pupil; the lambda captures it by
    // reference, so it must stay alive until the loop ends.
    IPtr<IServiceRelationMetaMatiereEleve> s = ServiceRequis<IServiceRelationMetaMatiereEleve>(B);
    // The table passed is that of the pupils, not of the relations, because the array's elements
    // are pupil numbers.
    return ExecuterSurTableauEnNiveaux(B, CreerResultatCreationTableauPartielle(0), B->XiEleve(),
                                       AEleves, AOption, [&](uint32_t e) {
                                         // Creer requires this output argument, but its value is
                                         // dropped: the lambda returns nothing, so the caller
                                         // learns the outcome from the IResultat alone.
                                         uint32_t LCree = 0;
                                         s->Creer(AMetaMatiere, e, AService, AMatiere, LCree);
                                       });
  }

 private:
  // Not owned: the base must outlive this object.
  TBaseXiSco* B;
};

}  // namespace relation_meta_matiere_eleve

// The single methods spell out their link control, and the array methods leave it at the default.
// ModifierService with 0 therefore fits its ZeroOuExistant link, while ModifierMetaMatiere with 0
// does not fit Existant. CreerTableauPourTableauEleve has links but no entry in Operations, since
// its body is in the class above.
const TDeclarationService& DeclarationServiceRelationMetaMatiereEleve() {
  using enum TypeOperationDeclaree;
  using enum TypeControleLien;
  using namespace relation_meta_matiere_eleve;
  static const TDeclarationService d{
      .Nom = u"TServiceRelationMetaMatiereEleve",
      .Interface = IServiceRelationMetaMatiereEleve::IID,
      .Table = &Relations,
      .Operations =
          {{.Methode = u"Creer", .Genre = Creation},
           {.Methode = u"ModifierMetaMatiere",
            .Genre = Modification,
            .Champ = u"NumeroMetaMatiere"},
           {.Methode = u"ModifierMetaMatiereTableau",
            .Genre = Modification,
            .Champ = u"NumeroMetaMatiere",
            .Tableau = true},
           {.Methode = u"ModifierService", .Genre = Modification, .Champ = u"NumeroService"},
           {.Methode = u"ModifierServiceTableau",
            .Genre = Modification,
            .Champ = u"NumeroService",
            .Tableau = true},
           {.Methode = u"ModifierMatiere", .Genre = Modification, .Champ = u"NumeroMatiere"},
           {.Methode = u"Supprimer", .Genre = Suppression},
           {.Methode = u"SupprimerTableau", .Genre = Suppression, .Tableau = true}},
      .Liens = {{.Methode = u"Creer",
                 .Parametre = u"ANumeroMetaMatiere",
                 .Table = &MetaMatieres,
                 .Controle = Existant},
                {.Methode = u"Creer",
                 .Parametre = u"ANumeroEleve",
                 .Table = &Eleves,
                 .Controle = Existant},
                {.Methode = u"Creer",
                 .Parametre = u"ANumeroService",
                 .Table = &Services,
                 .Controle = ZeroOuExistant},
                {.Methode = u"Creer",
                 .Parametre = u"ANumeroMatiere",
                 .Table = &Matieres,
                 .Controle = ZeroOuExistant},
                {.Methode = u"CreerTableauPourTableauEleve",
                 .Parametre = u"ATableauEleves.Elements",
                 .Table = &Eleves},
                {.Methode = u"CreerTableauPourTableauEleve",
                 .Parametre = u"ANumeroMetaMatiere",
                 .Table = &MetaMatieres},
                {.Methode = u"CreerTableauPourTableauEleve",
                 .Parametre = u"ANumeroService",
                 .Table = &Services},
                {.Methode = u"CreerTableauPourTableauEleve",
                 .Parametre = u"ANumeroMatiere",
                 .Table = &Matieres},
                {.Methode = u"ModifierMetaMatiere",
                 .Parametre = u"ANumeroMetaMatiere",
                 .Table = &MetaMatieres,
                 .Controle = Existant},
                {.Methode = u"ModifierMetaMatiereTableau",
                 .Parametre = u"ANumeroMetaMatiere",
                 .Table = &MetaMatieres},
                {.Methode = u"ModifierService",
                 .Parametre = u"ANumeroService",
                 .Table = &Services,
                 .Controle = ZeroOuExistant},
                {.Methode = u"ModifierServiceTableau",
                 .Parametre = u"ANumeroService",
                 .Table = &Services},
                {.Methode = u"ModifierMatiere",
                 .Parametre = u"ANumeroMatiere",
                 .Table = &Matieres,
                 .Controle = ZeroOuExistant}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        // Captures nothing, since the record is shared by all bases: the base arrives as an
        // argument and each call makes a new object bound to it.
        return Nouveau<TMethodesRelationMetaMatiereEleve>(b);
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRelationMetaMatiereEleve);

}  // namespace tessaron
