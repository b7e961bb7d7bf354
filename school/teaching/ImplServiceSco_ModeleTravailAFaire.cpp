// The homework templates (IServiceModeleTravailAFaire): shared (teacher 0)
// or a teacher's own; the predefined ones are neither renamed nor deleted.
// Main thread only.
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_ModeleTravailAFaire.h"
#include "school/model/grading/TablesScoCahierDeTexte.h"
#include "school/model/people/TableSco_Professeur.h"
#include "service/base/ServiceBase.h"

namespace tessaron {

namespace service_modele_travail_a_faire {

constexpr auto& Modeles = TableSco<&TBaseXiSco::XiModeleTravailAFaire>;
constexpr auto& Professeurs = TableSco<&TBaseXiSco::XiProfesseur>;

// The table lets every row change: the service keeps the predefined ones.
void RefuserLesPredefinis(TAppelDeclare& AAppel) {
  TXiModeleTravailAFaire* t = AAppel.Base->XiModeleTravailAFaire();
  if (t->Article(AAppel.Numero).OrigineCreation != OCMTAF_Utilisateur)
    TServiceBase::LeverArticleParDefaut(t);
}

}  // namespace service_modele_travail_a_faire

const TDeclarationService& DeclarationServiceModeleTravailAFaire() {
  using enum TypeOperationDeclaree;
  using namespace service_modele_travail_a_faire;
  static const TDeclarationService d{
      .Nom = u"TServiceModeleTravailAFaire",
      .Interface = IServiceModeleTravailAFaire::IID,
      .Table = &Modeles,
      .Operations =
          {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
           {.Methode = u"Creer", .Genre = Creation},
           {.Methode = u"ModifierLibelle", .Genre = Modification, .Avant = &RefuserLesPredefinis},
           {.Methode = u"Supprimer", .Genre = Suppression, .Avant = &RefuserLesPredefinis},
           {.Methode = u"SupprimerTableau",
            .Genre = Suppression,
            .Tableau = true,
            .Avant = &RefuserLesPredefinis}},
      .Liens = {{.Methode = u"Creer",
                 .Parametre = u"ANumeroProfesseur",
                 .Table = &Professeurs,
                 .Controle = TypeControleLien::ZeroOuExistant}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceModeleTravailAFaire);

}  // namespace tessaron
