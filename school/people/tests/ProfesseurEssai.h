// The test kit of the teacher service: the structure services' small school
// with every declared service of the program on the base's list (the
// logins', the contact details' and the level links' real services among
// them), the two reserved teachers, teachers made through the service, and
// the login texts read back.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "database/MotDePasseChiffre.h"
#include "school/interfaces/people/ServiceSco_Professeur.h"
#include "school/model/people/TableSco_ContraintesProfesseur.h"
#include "school/model/people/TableSco_Coordonnees.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/people/TablesScoAuthentifiants.h"
#include "school/people/tests/ArticlesProfesseursEssai.h"
#include "school/structure/tests/EcoleEssai.h"

namespace tessaron {
namespace essai_professeur {

using essai_structure::TEcoleEssai;

inline TypeLoginChiffre Login(UStringView ATexte) {
  TypeLoginChiffre r;
  r.SetEnClair(ATexte);
  return r;
}
inline TypeMotDePasseChiffre MotDePasse(UStringView ATexte) {
  TypeMotDePasseChiffre r;
  r.SetEnClair(ATexte);
  return r;
}

// The message of the refusal the call raised, "(rien)" when none.
inline std::string Refus(const std::function<void()>& AAppel) {
  try {
    AAppel();
  } catch (const Exception& x) {
    return VersUtf8(x.Message());
  }
  return "(rien)";
}

class TProfesseursEssai : public TEcoleEssai {
 public:
  TProfesseursEssai() {
    PreparerDefautsProfesseur(&*Base);
    TXiProfesseur* t = Base->XiProfesseur();
    for (TypeOrigineCreationProfesseur o : {OCPr_Vide, OCPr_Pre_NonDesigne}) {
      TypeProfesseur r;
      t->ValeursParDefaut(r);
      r.OrigineCreation = o;
      r.Nom = o == OCPr_Vide ? u"" : u"- Non encore désigné -";
      CompleterProfesseur(&*Base, r);
      const uint32_t n = t->CreerArticle(r);
      if (o == OCPr_Vide)
        t->SetNumeroProfesseurVide(n);
      else
        t->SetNumeroProfesseurNonDesigne(n);
    }
  }
  IPtr<IServiceProfesseur> Profs() { return Service<IServiceProfesseur>(); }
  uint32_t Creer(const UString& ANom, const UString& APrenom = u"Paul") {
    uint32_t n = 0;
    Profs()->Creer(ANom, APrenom, n);
    return n;
  }
  const TypeProfesseur& Prof(uint32_t n) { return Base->XiProfesseur()->Article(n); }
  const TypeAuthentifiant& Authentifiant(uint32_t n) { return Base->XiAuthentifiant()->Article(n); }
  const TypeContraintesProfesseur& Contraintes(uint32_t AProfesseur) {
    return Base->XiContraintesProfesseur()->Article(Prof(AProfesseur).NumeroContraintes);
  }
  UString LoginDe(uint32_t AAuthentifiant) {
    return Authentifiant(AAuthentifiant).Login.GetEnClair();
  }
  uint32_t Vide() { return Base->XiProfesseur()->NumeroProfesseurVide(); }
  uint32_t NonDesigne() { return Base->XiProfesseur()->NumeroProfesseurNonDesigne(); }
};

}  // namespace essai_professeur
}  // namespace tessaron
