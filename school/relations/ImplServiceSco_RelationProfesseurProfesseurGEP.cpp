// The links of the base's teachers with the national teachers: creation
// (the national individual number copied into the teacher, when he
// exists), the national teacher dropped while the link stays (a modifiable
// link) and its array, deletion (the teacher's individual number emptied)
// and the array deletion; the arrays count no success. A creation or a
// deletion runs in a level of its own.
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/structure/ServiceSco_RelationProfesseurProfesseurGEP.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/structure/TableSco_ProfesseurGEP.h"
#include "school/model/structure/TableSco_RelationProfesseurProfesseurGEP.h"
#include "service/base/ServiceBase.h"

namespace tessaron {

namespace relation_professeur_professeur_gep {

// Mirrors a link's national individual number into the teacher's own row: written after a
// creation, emptied after a deletion. This function is the one place that touches the teacher; the
// two hooks below differ only in the text they pass. It does nothing for number zero or a teacher
// who no longer exists, so a link can be deleted after its teacher. The whole row is read, changed
// in one field and written back, which keeps the other fields.
void EcrireIndividu(TBaseXiSco* b, uint32_t AProfesseur, const UString& AIndividu) {
  TXiProfesseur* t = b->XiProfesseur();
  if (AProfesseur == 0 || !t->ArticleExiste(AProfesseur)) return;
  TypeProfesseur p;
  t->LireExistant(AProfesseur, p);
  p.NumeroIndividu = AIndividu;
  t->Modifier(AProfesseur, p);
}

// Hook after Creer: takes the teacher and the number from the link's record, not from the national
// teacher's row.
void CopierIndividu(TAppelDeclare& a) {
  const auto& r = *static_cast<const TypeRelationProfesseurProfesseurGEP*>(a.Enregistrement);
  EcrireIndividu(a.Base, r.NumeroProfesseur, r.NumeroIndividuGEP);
}

// Hook after both deletions; the record of the call still tells which teacher the deleted link
// named.
void ViderIndividu(TAppelDeclare& a) {
  const auto& r = *static_cast<const TypeRelationProfesseurProfesseurGEP*>(a.Enregistrement);
  EcrireIndividu(a.Base, r.NumeroProfesseur, UString());
}

// Replaces the frame's own modification for the single call and for the array, working on the link
// numbered a.Numero. The check comes first, before anything is read or written. Only the reference
// to the national teacher becomes 0: the individual number stays in the link and in the teacher,
// unlike after a deletion.
void DeferencerGEP(TAppelDeclare& a) {
  TXiRelationProfesseurProfesseurGEP* t = a.Base->XiRelationProfesseurProfesseurGEP();
  TServiceBase::ControlerArticleModifiable(t, a.Numero);
  TypeRelationProfesseurProfesseurGEP r;
  t->LireExistant(a.Numero, r);
  r.NumeroProfesseurGEP = 0;
  t->Modifier(a.Numero, r);
}

}  // namespace relation_professeur_professeur_gep

const TDeclarationService& DeclarationServiceRelationProfesseurProfesseurGEP() {
  using enum TypeOperationDeclaree;
  using namespace relation_professeur_professeur_gep;
  auto Professeurs = &TableSco<&TBaseXiSco::XiProfesseur>;
  auto ProfesseursGEP = &TableSco<&TBaseXiSco::XiProfesseurGEP>;
  // AIndividuGEP is mapped by hand because its field, NumeroIndividuGEP, does not bear the
  // parameter's name. The copy into the teacher hangs on Creer alone: CreerSurModele declares no
  // hook.
  static const TDeclarationService d{
      .Nom = u"TServiceRelationProfesseurProfesseurGEP",
      .Interface = IServiceRelationProfesseurProfesseurGEP::IID,
      .Table = &TableSco<&TBaseXiSco::XiRelationProfesseurProfesseurGEP>,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"Creer",
                      .Genre = Creation,
                      .ChampsDesParametres = {{u"AIndividuGEP", u"NumeroIndividuGEP"}},
                      .Apres = &CopierIndividu},
                     {.Methode = u"DeferencerGEP",
                      .Genre = Modification,
                      .Remplacer = &DeferencerGEP},
                     {.Methode = u"DeferencerGEPTableau",
                      .Genre = Modification,
                      .Tableau = true,
                      .SansSucces = true,
                      .Remplacer = &DeferencerGEP},
                     {.Methode = u"Supprimer",
                      .Genre = Suppression,
                      .ControlerParDefaut = false,
                      .Apres = &ViderIndividu},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .SansSucces = true,
                      .ControlerParDefaut = false,
                      .Apres = &ViderIndividu}},
      .Liens = {{u"Creer", u"ANumeroProfesseur", Professeurs},
                {u"Creer", u"ANumeroProfesseurGEP", ProfesseursGEP}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRelationProfesseurProfesseurGEP);

}  // namespace tessaron
