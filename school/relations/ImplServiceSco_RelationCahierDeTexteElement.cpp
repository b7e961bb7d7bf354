// The elements of a workbook entry (IServiceRelationCahierDeTexteElement):
// a content or a homework placed after the entry's last element of its
// kind, its rank and its progression origin changed, and the deletion that
// takes the element's quiz runs with it. The frame checks the element
// before the hook deletes the runs, and runs the hook and the deletion in
// one level: a refused deletion keeps its runs, under every policy. Main
// thread only.
#include <vector>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/grading/ServiceSco_ExecutionQCM.h"
#include "school/interfaces/grading/ServiceSco_RelationCahierDeTexteElement.h"
#include "school/model/grading/TablesScoCahierDeTexte.h"
#include "school/model/grading/TablesScoQCM.h"

namespace tessaron {

namespace relation_cahier_de_texte_element {

constexpr auto& Relations = TableSco<&TBaseXiSco::XiRelationCahierDeTexteElement>;
constexpr auto& Cahiers = TableSco<&TBaseXiSco::XiCahierDeTexte>;
constexpr auto& ElementsDeProgression = TableSco<&TBaseXiSco::XiRelationDossierProgressionElement>;

// After the entry's last element of the kind; 0 for the first.
void Ranger(TAppelDeclare& AAppel) {
  auto& r = *static_cast<TypeRelationCahierDeTexteElement*>(AAppel.Enregistrement);
  r.Ordre = int32_t(AAppel.Base->XiRelationCahierDeTexteElement()->DernierOrdre(
                        r.NumeroCahierDeTexte, r.GenreElementCDT) +
                    1);
}

// The quiz runs that hang on the element go first, through their service.
void SupprimerExecutions(TAppelDeclare& AAppel) {
  if (const std::vector<uint32_t> l = ArticlesDontChampVaut(
          AAppel.Base->XiExecutionQCM(), u"NumeroRelationCDTElement", AAppel.Numero);
      !l.empty())
    ServiceRequis<IServiceExecutionQCM>(AAppel.Base)->SupprimerTableau(l, OOT_AnnulerSiErreur);
}

}  // namespace relation_cahier_de_texte_element

const TDeclarationService& DeclarationServiceRelationCahierDeTexteElement() {
  using enum TypeOperationDeclaree;
  using namespace relation_cahier_de_texte_element;
  static const TDeclarationService d{
      .Nom = u"TServiceRelationCahierDeTexteElement",
      .Interface = IServiceRelationCahierDeTexteElement::IID,
      .Table = &Relations,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"Creer", .Genre = Creation, .Avant = &Ranger},
                     {.Methode = u"CreerDeProgression", .Genre = Creation},
                     {.Methode = u"ModifierOrdre", .Genre = Modification},
                     {.Methode = u"ModifierRelationDossierProgressionElement",
                      .Genre = Modification,
                      .Champ = u"NumeroRelationDossierProgressionElement"},
                     {.Methode = u"Supprimer", .Genre = Suppression, .Avant = &SupprimerExecutions},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .Avant = &SupprimerExecutions}},
      .Liens = {{.Methode = u"Creer",
                 .Parametre = u"ANumeroCahierDeTexte",
                 .Table = &Cahiers,
                 .Controle = TypeControleLien::Existant},
                {.Methode = u"CreerDeProgression",
                 .Parametre = u"ANumeroCahierDeTexte",
                 .Table = &Cahiers},
                {.Methode = u"CreerDeProgression",
                 .Parametre = u"ANumeroRelationDossierProgressionElement",
                 .Table = &ElementsDeProgression},
                {.Methode = u"ModifierRelationDossierProgressionElement",
                 .Parametre = u"ANumeroRelationDossierProgressionElement",
                 .Table = &ElementsDeProgression,
                 .Controle = TypeControleLien::ZeroOuExistant}},
      .LiensGenre = {{u"Creer", u"ANumeroElementCDT", u"AGenreElementCDT",
                      &InfoType<TypeGenreElementCDT>},
                     {u"CreerDeProgression", u"ANumeroElementCDT", u"AGenreElementCDT",
                      &InfoType<TypeGenreElementCDT>}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRelationCahierDeTexteElement);

}  // namespace tessaron
