// The service of the specialities of the orientations (IServiceSpecialite).
// A deletion first deletes, one by one through their services, the
// speciality's option and establishment links (each service needed only
// when such rows exist, else "Service non recensé" undoes the deletion),
// then clears the speciality from the pupils' orientation entries, which
// stay; all in the deletion's level. Main thread only.
#include <cstdint>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_OrientationEleve.h"
#include "school/interfaces/life/ServiceSco_RelationSpecialiteOption.h"
#include "school/interfaces/life/ServiceSco_Specialite.h"
#include "school/interfaces/structure/ServiceSco_Etablissement.h"
#include "school/model/life/TablesScoOrientation.h"

namespace tessaron {

namespace service_specialite {

TXiClientServeur_* Specialites(TBaseXiSco* b) {
  return b->XiSpecialite();
}
TXiClientServeur_* Orientations(TBaseXiSco* b) {
  return b->XiOrientation();
}

void SupprimerLiensOptions(TBaseXiSco* B, uint32_t ASpecialite) {
  for (uint32_t n : B->XiRelationSpecialiteOption()->ListerParSpecialite(ASpecialite))
    ServiceRequis<IServiceRelationSpecialiteOption>(B)->Supprimer(n);
}

void SupprimerLiensEtablissements(TBaseXiSco* B, uint32_t ASpecialite) {
  for (uint32_t n : B->XiRelationSpecialiteEtablissement()->ListerParSpecialite(ASpecialite))
    ServiceRequis<IServiceRelationSpecialiteEtablissement>(B)->Supprimer(n);
}

// The entries keep their other choices.
void DetacherEntreesEleves(TBaseXiSco* B, uint32_t ASpecialite) {
  TXiOrientationEleve* t = B->XiOrientationEleve();
  for (uint32_t n : t->ListerParSpecialite(ASpecialite)) {
    TypeOrientationEleve e = t->Article(n);
    e.NumeroSpecialite = 0;
    ServiceRequis<IServiceOrientationEleve>(B)->Modifier(n, e);
  }
}

void LibererSpecialite(TAppelDeclare& a) {
  SupprimerLiensOptions(a.Base, a.Numero);
  SupprimerLiensEtablissements(a.Base, a.Numero);
  DetacherEntreesEleves(a.Base, a.Numero);
}

}  // namespace service_specialite

const TDeclarationService& DeclarationServiceSpecialite() {
  using enum TypeOperationDeclaree;
  using namespace service_specialite;
  static const TDeclarationService d{
      .Nom = u"TServiceSpecialite",
      .Interface = IServiceSpecialite::IID,
      .Table = &Specialites,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"Modifier",
                      .Genre = ModificationSurModele,
                      .ControlerParDefaut = false},
                     {.Methode = u"Supprimer",
                      .Genre = Suppression,
                      .ControlerParDefaut = false,
                      .Avant = &LibererSpecialite},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .ControlerParDefaut = false,
                      .Avant = &LibererSpecialite}},
      .Liens = {{u"Creer", u"ANumeroOrientation", &Orientations, TypeControleLien::Existant}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceSpecialite);

}  // namespace tessaron
