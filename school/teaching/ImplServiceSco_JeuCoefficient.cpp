// A class's coefficient sets per grading period (IServiceJeuCoefficient):
// creation (the class and the period must exist), the label set, and
// deletion, which first deletes the set's pupil relations and general
// coefficients in the deletion's level. Those two tables have no service
// of their own yet: their rows go through the tables, whose checks hold.
#include <cstdint>
#include <vector>

#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_JeuCoefficient.h"
#include "school/model/grading/TableSco_PeriodeNotation.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/structure/TableSco_Classe.h"

namespace tessaron {

namespace service_jeu_coefficient {

constexpr auto& Jeux = TableSco<&TBaseXiSco::XiJeuCoefficient>;
constexpr auto& Classes = TableSco<&TBaseXiSco::XiClasse>;
constexpr auto& Periodes = TableSco<&TBaseXiSco::XiPeriodeNotation>;

void SupprimerLesLignesDuJeu(TXiClientServeur_* ATable, uint32_t AJeu) {
  for (uint32_t n : ArticlesDontChampVaut(ATable, u"NumeroJeuCoefficient", AJeu))
    ATable->Supprimer(n);
}

void SupprimerRelationsEtCoefficients(TAppelDeclare& AAppel) {
  SupprimerLesLignesDuJeu(AAppel.Base->XiRelationEleveJeuCoefficient(), AAppel.Numero);
  SupprimerLesLignesDuJeu(AAppel.Base->XiCoefficientGeneral(), AAppel.Numero);
}

}  // namespace service_jeu_coefficient

const TDeclarationService& DeclarationServiceJeuCoefficient() {
  using enum TypeOperationDeclaree;
  using namespace service_jeu_coefficient;
  static const TDeclarationService d{
      .Nom = u"TServiceJeuCoefficient",
      .Interface = IServiceJeuCoefficient::IID,
      .Table = &Jeux,
      .Operations = {{.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"ModifierLibelle",
                      .Genre = Modification,
                      .ControlerParDefaut = false},
                     {.Methode = u"Supprimer",
                      .Genre = Suppression,
                      .ControlerParDefaut = false,
                      .Avant = &SupprimerRelationsEtCoefficients}},
      .Liens = {{u"Creer", u"ANumeroClasse", &Classes, TypeControleLien::Existant},
                {u"Creer", u"ANumeroPeriodeNotation", &Periodes, TypeControleLien::Existant}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceJeuCoefficient);

}  // namespace tessaron
