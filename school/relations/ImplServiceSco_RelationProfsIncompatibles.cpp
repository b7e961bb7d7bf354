// The service of the teachers who may not teach at the same time: creation,
// deletion, the array deletion whose successes are not counted. The table
// keys a pair in one order only: the service refuses a teacher paired with
// himself ("Erreur : création de l'article impossible") and the reverse of
// a stored pair ("Cet article existe déjà"). Rows of either kind already
// in a base still read and delete. Main thread only.
#include <cstdint>

#include "database/NetResultat.h"
#include "database/NetXi.h"
#include "database/XiCS.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/people/ServiceSco_RelationProfsIncompatibles.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/people/TableSco_RelationProfsIncompatibles.h"

namespace tessaron {

namespace relation_profs_incompatibles {

constexpr auto& Relations = TableSco<&TBaseXiSco::XiRelationProfsIncompatibles>;
constexpr auto& Professeurs = TableSco<&TBaseXiSco::XiProfesseur>;

void RefuserPaireSansSens(TAppelDeclare& a) {
  const auto& r = *static_cast<const TypeRelationProfsIncompatibles*>(a.Enregistrement);
  TXiRelationProfsIncompatibles* t = a.Base->XiRelationProfsIncompatibles();
  if (r.NumeroProf1 == r.NumeroProf2) throw EExceptionCreationImpossible(t);
  for (uint32_t n : t->ListerRelationsCommeProf1(r.NumeroProf2))
    if (t->Article(n).NumeroProf2 == r.NumeroProf1) {
      auto e = Nouveau<TResultatBaseCreationImpossible>();
      e->SetTable(dynamic_cast<TNetXi*>(t->GetPersistance()));
      e->CreerException()->Relancer();
    }
}

}  // namespace relation_profs_incompatibles

const TDeclarationService& DeclarationServiceRelationProfsIncompatibles() {
  using enum TypeOperationDeclaree;
  using enum TypeControleLien;
  using namespace relation_profs_incompatibles;
  static const TDeclarationService d{
      .Nom = u"TServiceRelationProfsIncompatibles",
      .Interface = IServiceRelationProfsIncompatibles::IID,
      .Table = &Relations,
      .Operations = {{.Methode = u"Creer", .Genre = Creation, .Avant = &RefuserPaireSansSens},
                     {.Methode = u"Supprimer", .Genre = Suppression, .ControlerParDefaut = false},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .SansSucces = true,
                      .ControlerParDefaut = false}},
      .Liens = {{u"Creer", u"ANumeroProf1", &Professeurs, Existant},
                {u"Creer", u"ANumeroProf2", &Professeurs, Existant}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRelationProfsIncompatibles);

}  // namespace tessaron
