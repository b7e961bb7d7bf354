// The predefined rows a new teacher's defaults name (the definitive
// status, the first rights profile, the empty subject), made once in a
// base that lacks them, and the rows a teacher written straight into its
// table needs (a constraints record, his three logins).
#pragma once

#include <cstdint>
#include <string>

#include "school/base/BaseXiSco.h"
#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/model/people/TableSco_AutorisationProfesseur.h"
#include "school/model/people/TableSco_ContraintesProfesseur.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/people/TableSco_Statut.h"
#include "school/model/people/TablesScoAuthentifiants.h"
#include "school/model/structure/TableSco_Matiere.h"

namespace tessaron {
namespace essai_professeur {

inline void PreparerDefautsProfesseur(TBaseXiSco* b) {
  if (b->XiStatut()->GetNumeroStatutDefinitif() == 0) {
    TypeStatut s;
    b->XiStatut()->ValeursParDefaut(s);
    s.OrigineCreation = OCST_Pre_Definitif;
    s.Libelle = u"Titulaire";
    b->XiStatut()->CreerArticle(s);
  }
  if (b->XiAutorisationProfesseur()->GetNumeroStd(OCAPr_Pre_Profil1) == 0) {
    TypeAutorisationProfesseur a;
    b->XiAutorisationProfesseur()->ValeursParDefaut(a);
    a.OrigineCreation = OCAPr_Pre_Profil1;
    a.Libelle = u"Profil 1";
    b->XiAutorisationProfesseur()->CreerArticle(a);
  }
  if (b->XiMatiere()->NumeroMatiereVide() == 0) {
    TypeMatiere m;
    b->XiMatiere()->ValeursParDefaut(m);
    m.Libelle = u"";
    m.Code = u"";
    b->XiMatiere()->SetNumeroMatiereVide(b->XiMatiere()->CreerArticle(m));
  }
}

// A login of that kind nobody holds yet.
inline uint32_t AuthentifiantLibre(TBaseXiSco* b, TypeGenreAuthentifiant AGenre) {
  static int LRang = 0;
  TypeAuthentifiant a;
  b->XiAuthentifiant()->InitialiserArticle(&a);
  a.GenreAuthentifiant = AGenre;
  a.Login.SetEnClair(u"libre" + U(std::to_string(++LRang)));
  return b->XiAuthentifiant()->CreerArticle(a);
}

// The defaults of the table, then what a row needs of its own.
inline void CompleterProfesseur(TBaseXiSco* b, TypeProfesseur& r) {
  PreparerDefautsProfesseur(b);
  TypeProfesseur d;
  b->XiProfesseur()->ValeursParDefaut(d);
  r.NumeroStatut = d.NumeroStatut;
  r.NumeroAutorisation = d.NumeroAutorisation;
  r.NumeroMatierePref = d.NumeroMatierePref;
  TypeContraintesProfesseur c;
  b->XiContraintesProfesseur()->ValeursParDefaut(c);
  r.NumeroContraintes = b->XiContraintesProfesseur()->CreerArticle(c);
  r.NumeroAuthentifiant = AuthentifiantLibre(b, GAut_Nebrix);
  r.NumeroAuthentifiantENT = AuthentifiantLibre(b, GAut_ENT);
  r.NumeroAuthentifiantTulvanex = AuthentifiantLibre(b, GAut_Tulvanex);
}

}  // namespace essai_professeur
}  // namespace tessaron
