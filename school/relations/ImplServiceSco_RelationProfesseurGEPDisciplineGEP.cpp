// The national disciplines of the national teachers and the hours each
// brings in them, in process only: creation (told to, the hours added to
// the pair's row when there is one, its number answered), deletion of a
// deletable row and the array deletion (successes counted). No transaction
// of its own: its writes belong to the caller's.
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/structure/ServiceSco_RelationProfesseurGEPDisciplineGEP.h"
#include "school/model/structure/TableSco_DisciplineGEP.h"
#include "school/model/structure/TableSco_ProfesseurGEP.h"
#include "school/model/structure/TableSco_RelationProfesseurGEPDisciplineGEP.h"

namespace tessaron {

namespace relation_professeur_gep_discipline_gep {

// The pair's row takes the hours instead of a new one.
void CumulerSiExistant(TAppelDeclare& a) {
  if (!Parametre<bool>(a, u"ACumulerApportSiExistant")) return;
  auto& r = *static_cast<TypeRelationProfesseurGEPDisciplineGEP*>(a.Enregistrement);
  TXiRelationProfesseurGEPDisciplineGEP* t = a.Base->XiRelationProfesseurGEPDisciplineGEP();
  const uint32_t n = t->GetNumeroRelation(r.NumeroProfesseurGEP, r.NumeroDisciplineGEP);
  if (n == 0) return;
  TypeRelationProfesseurGEPDisciplineGEP x;
  t->LireExistant(n, x);
  x.ApportHoraire = x.ApportHoraire + r.ApportHoraire;
  t->Modifier(n, x);
  *static_cast<uint32_t*>(a.Parametre(u"ANumeroCree")) = n;
  a.Ignorer = true;
}

}  // namespace relation_professeur_gep_discipline_gep

const TDeclarationService& DeclarationServiceRelationProfesseurGEPDisciplineGEP() {
  using enum TypeOperationDeclaree;
  static const TDeclarationService d{
      .Nom = u"TServiceRelationProfesseurGEPDisciplineGEP",
      .Interface = IServiceRelationProfesseurGEPDisciplineGEP::IID,
      .Table = &TableSco<&TBaseXiSco::XiRelationProfesseurGEPDisciplineGEP>,
      .Operations = {{.Methode = u"Creer",
                      .Genre = Creation,
                      .ParametresHorsChamps = {{u"ACumulerApportSiExistant"}},
                      .Avant = &relation_professeur_gep_discipline_gep::CumulerSiExistant},
                     {.Methode = u"Supprimer", .Genre = Suppression},
                     {.Methode = u"SupprimerTableau", .Genre = Suppression, .Tableau = true}},
      .Locale = true,
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRelationProfesseurGEPDisciplineGEP);

}  // namespace tessaron
