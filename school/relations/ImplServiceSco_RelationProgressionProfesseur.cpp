// The teachers of a progression (IServiceRelationProgressionProfesseur):
// a teacher related once, owner or not, alone or several with the same
// flag; the ownership of one or several relations changed. A teacher's
// remote call may change a progression's teachers only when he owns it
// (administrators and in-process callers are not checked). The deletion
// is the server's own, after the interface's other slots (the progression's service
// takes its teachers with it). Main thread only.
#include <cstdint>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/AuteurRequete.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/grading/ServiceSco_RelationProgressionProfesseur.h"
#include "school/model/grading/TablesScoCahierDeTexte.h"
#include "school/model/people/TableSco_Professeur.h"

namespace tessaron {

namespace relation_progression_professeur {

constexpr auto& Relations = TableSco<&TBaseXiSco::XiRelationProgressionProfesseur>;
constexpr auto& Progressions = TableSco<&TBaseXiSco::XiProgression>;
constexpr auto& Professeurs = TableSco<&TBaseXiSco::XiProfesseur>;

// A teacher's connection that does not administer changes the teachers of
// his own progressions only.
void RefuserSiNonProprietaire(TBaseXiSco* B, uint32_t AProgression) {
  if (AppelDeclareImbrique()) return;
  const TypeAuteurRequete a = AuteurDeLaRequete(B);
  if (a.Genre != GIA_Professeur) return;
  if (a.Numero && B->XiRelationProgressionProfesseur()
                      ->ListerProprietairesDeLaProgression(AProgression)
                      .Contains(a.Numero))
    return;
  throw EArgumentInvalide(
      u"Seul un propriétaire de la progression peut en modifier les professeurs");
}

void ControlerCreation(TAppelDeclare& AAppel) {
  RefuserSiNonProprietaire(
      AAppel.Base, static_cast<const TypeRelationProgressionProfesseur*>(AAppel.Enregistrement)
                       ->NumeroProgression);
}

void ControlerRelation(TAppelDeclare& AAppel) {
  RefuserSiNonProprietaire(
      AAppel.Base,
      AAppel.Base->XiRelationProgressionProfesseur()->Article(AAppel.Numero).NumeroProgression);
}

}  // namespace relation_progression_professeur

const TDeclarationService& DeclarationServiceRelationProgressionProfesseur() {
  using enum TypeOperationDeclaree;
  using enum TypeControleLien;
  using namespace relation_progression_professeur;
  static const TDeclarationService d{
      .Nom = u"TServiceRelationProgressionProfesseur",
      .Interface = IServiceRelationProgressionProfesseur::IID,
      .Table = &Relations,
      .Operations = {{.Methode = u"Creer", .Genre = Creation, .Avant = &ControlerCreation},
                     {.Methode = u"CreerTableau",
                      .Genre = Creation,
                      .ChampsDesParametres = {{u"ATableauProfesseurs", u"NumeroProfesseur"}},
                      .Tableau = true,
                      .TableResultat = &Relations,
                      .Avant = &ControlerCreation},
                     {.Methode = u"ModifierPropriete",
                      .Genre = Modification,
                      .Champ = u"Proprietaire",
                      .Avant = &ControlerRelation},
                     {.Methode = u"ModifierProprieteTableau",
                      .Genre = Modification,
                      .Champ = u"Proprietaire",
                      .Tableau = true,
                      .Avant = &ControlerRelation},
                     {.Methode = u"Supprimer", .Genre = Suppression, .Avant = &ControlerRelation}},
      .Liens = {{u"Creer", u"ANumeroProgression", &Progressions, Existant},
                {u"Creer", u"ANumeroProfesseur", &Professeurs, Existant},
                {u"CreerTableau", u"ANumeroProgression", &Progressions, Existant},
                {u"CreerTableau", u"ATableauProfesseurs.Elements", &Professeurs, Existant}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRelationProgressionProfesseur);

}  // namespace tessaron
