// A school base for the tests of the responsibles, family links and
// pupil-responsible relations: those tables with the civilities, addresses,
// towns, departments, countries and Live@edu accounts they refer to, and
// generic tables standing for the logins, professions, situations and
// pupils. Helpers create the rows a test needs.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "database/BaseXi.h"
#include "database/XiVoviVev.h"
#include "school/model/people/TableSco_Civilite.h"
#include "school/model/people/TableSco_Coordonnees.h"
#include "school/model/people/TableSco_LienParente.h"
#include "school/model/people/TableSco_RelationEleveResponsable.h"
#include "school/model/people/TableSco_Responsable.h"
#include "school/model/structure/TableSco_Departement.h"
#include "school/model/structure/TableSco_Pays.h"
#include "school/model/structure/TableSco_Ville.h"
#include "school/model/structure/tests/BaseScoEssai.h"

namespace tessaron::base_responsables_essai {

using base_sco_essai::TXiEssaiSco;

// CreerTables makes the tables that are referred to before those that take them as constructor
// arguments, gives them to AjouterTable and keeps typed pointers to them. TResponsablesEssai owns
// one such base and turns short argument lists into complete rows. Its helpers return the number
// given by CreerArticle, so calls chain: a civility and an address go into a responsible, then a
// pupil and that responsible go into a relation.
class TBaseResponsablesEssai : public TBaseXi {
 public:
  TS_CLASSE(TBaseResponsablesEssai, TBaseXi)
  TBaseResponsablesEssai() : TBaseXi(0) {}
  void CreerTables() override {
    // The loop fills the four members through their addresses. It has to run first, because
    // Responsables and Relations below receive these pointers by value and would otherwise get
    // null.
    for (TXiEssaiSco** t : {&Authentifiants, &Professions, &Situations, &Eleves})
      *t = CreerNonCompte<TXiEssaiSco>(std::vector<UString>{u"Nom"});
    Departements = CreerNonCompte<TXiDepartement>();
    Pays = CreerNonCompte<TXiPays>();
    Villes = CreerNonCompte<TXiVille>(Departements);
    Civilites = CreerNonCompte<TXiCivilite>();
    Coordonnees = CreerNonCompte<TXiCoordonnees>(nullptr, Departements, Pays, Villes);
    VoviVev = CreerNonCompte<TXiVoviVev>();
    LiensParente = CreerNonCompte<TXiLienParente>();
    Responsables = CreerNonCompte<TXiResponsable>(Authentifiants, Civilites, Coordonnees, VoviVev,
                                                  Professions, Situations);
    // Made last because it takes Responsables, which itself takes six of the tables above.
    Relations = CreerNonCompte<TXiRelationEleveResponsable>(Eleves, LiensParente, Responsables);
    // The order keeps a referenced table ahead of those built on it. The list type is spelled out
    // because the pointers have different static types, from which no common type would be
    // deduced. A table added to this class has to be added here as well.
    for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{
             Authentifiants, Professions, Situations, Eleves, Departements, Pays, Villes, Civilites,
             Coordonnees, VoviVev, LiensParente, Responsables, Relations})
      AjouterTable(t);
  }

  TXiEssaiSco* Authentifiants = nullptr;
  TXiEssaiSco* Professions = nullptr;
  TXiEssaiSco* Situations = nullptr;
  TXiEssaiSco* Eleves = nullptr;
  TXiDepartement* Departements = nullptr;
  TXiPays* Pays = nullptr;
  TXiVille* Villes = nullptr;
  TXiCivilite* Civilites = nullptr;
  TXiCoordonnees* Coordonnees = nullptr;
  TXiVoviVev* VoviVev = nullptr;
  TXiLienParente* LiensParente = nullptr;
  TXiResponsable* Responsables = nullptr;
  TXiRelationEleveResponsable* Relations = nullptr;

 protected:
  // Protected, so a base can be neither a local variable nor the target of an outside delete; its
  // owner ends it with Detruire.
  ~TBaseResponsablesEssai() override = default;
};

// An address's fields, the others at the table's defaults.
struct TAdresseEssai {
  // Not explicit and with a default for every argument, so a braced list works as an argument:
  // {u"A", {}, u"1", 3} gives town 3, no second line, no SMS consent and an empty mobile number.
  TAdresseEssai(UString AAdresse1 = {}, UString AAdresse2 = {}, UString ACodePostal = {},
                uint32_t AVille = 0, bool ASMSAutorise = false, UString APortable = {})
      : Adresse1(std::move(AAdresse1)),
        Adresse2(std::move(AAdresse2)),
        CodePostal(std::move(ACodePostal)),
        NumeroVille(AVille),
        SMSAutorise(ASMSAutorise),
        Portable(std::move(APortable)) {}
  UString Adresse1;
  UString Adresse2;
  UString CodePostal;
  uint32_t NumeroVille = 0;
  bool SMSAutorise = false;
  UString Portable;
};

// The base, freed at the end of the test, and its rows.
class TResponsablesEssai {
 public:
  // Owns ABase.
  explicit TResponsablesEssai(
      TBaseResponsablesEssai* ABase = CreerNonCompte<TBaseResponsablesEssai>())
      : B(ABase) {}
  ~TResponsablesEssai() { B->Detruire(); }
  // A copy would hold the same B and call Detruire on it a second time.
  TResponsablesEssai(const TResponsablesEssai&) = delete;
  TResponsablesEssai& operator=(const TResponsablesEssai&) = delete;

  // The counter is shared by the generic tables and raised before use: on a new object, a pupil
  // followed by a login gives the names #1 and #2.
  uint32_t Generique(TXiEssaiSco* ATable) {
    base_sco_essai::TypeEssaiSco r;
    r.Nom = u"#" + U(std::to_string(++FNumero));
    return ATable->CreerArticle(r);
  }
  uint32_t Eleve() { return Generique(B->Eleves); }
  uint32_t Civilite(const char16_t* ANom) {
    TypeCivilite r;
    // The table's defaults go in first; done after the assignment, this call could overwrite Nom.
    B->Civilites->InitialiserArticle(&r);
    r.Nom = ANom;
    return B->Civilites->CreerArticle(r);
  }
  uint32_t Adresse(const TAdresseEssai& AAdresse) {
    TypeCoordonnees r;
    B->Coordonnees->InitialiserArticle(&r);
    r.Adresse1 = AAdresse.Adresse1;
    r.Adresse2 = AAdresse.Adresse2;
    r.CodePostal = AAdresse.CodePostal;
    r.NumeroVille = AAdresse.NumeroVille;
    r.SMSAutorise = AAdresse.SMSAutorise;
    r.TelephonePortable.Numero = AAdresse.Portable;
    return B->Coordonnees->CreerArticle(r);
  }
  // A new record with its two required logins.
  TypeResponsable Nouveau(const UString& ANom, const UString& APrenoms, uint32_t ACivilite = 0,
                          uint32_t AAdresse = 0) {
    TypeResponsable r;
    B->Responsables->InitialiserArticle(&r);
    r.Nom = ANom;
    r.Prenoms = APrenoms;
    r.NumeroCivilite = ACivilite;
    r.NumeroCoordonnees = AAdresse;
    // Two distinct login rows are written even if the record itself is never created, so each call
    // uses up two numbers of FNumero.
    r.NumeroAuthentifiant = Generique(B->Authentifiants);
    r.NumeroAuthentifiantENT = Generique(B->Authentifiants);
    return r;
  }
  // Writes the record at once; a test that must alter another field first takes it from Nouveau
  // instead.
  uint32_t Responsable(const UString& ANom, const UString& APrenoms, uint32_t ACivilite = 0,
                       uint32_t AAdresse = 0) {
    TypeResponsable r = Nouveau(ANom, APrenoms, ACivilite, AAdresse);
    return B->Responsables->CreerArticle(r);
  }
  // ARang goes into ResponsableLegal. No family link is set here, so that field stays as
  // InitialiserArticle leaves it.
  uint32_t Relation(uint32_t AEleve, uint32_t AResponsable, uint32_t ARang,
                    bool AInfosEleve = true) {
    TypeRelationEleveResponsable r;
    B->Relations->InitialiserArticle(&r);
    r.NumeroEleve = AEleve;
    r.NumeroResponsable = AResponsable;
    r.ResponsableLegal = ARang;
    r.DestinataireInfosEleve = AInfosEleve;
    return B->Relations->CreerArticle(r);
  }

  TBaseResponsablesEssai* const B;

 private:
  int FNumero = 0;
};

}  // namespace tessaron::base_responsables_essai
