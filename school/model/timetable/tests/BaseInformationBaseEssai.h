// A school base for the tests of the correspondences, the base's history and
// the publications: those tables over small stand-in tables for every
// resource kind they refer to and for the calendars, with the kinds of
// TypeCorrespondanceRessourceKiV (rooms without table) and of
// TypeGenreRessourceEx associated; and a fake application information
// service, registered for the life of its guard.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "database/BaseXi.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/serialisation/InformationApplication.h"
#include "school/model/settings/TableSco_InformationBase.h"
#include "school/model/structure/TableSco_Correspondance.h"
#include "school/model/structure/tests/BaseScoEssai.h"
#include "school/model/timetable/TableSco_Publication.h"

namespace tessaron::base_information_base_essai {

using base_sco_essai::TXiEssaiSco;

// Builds a database whose resource kinds are plain one-column tables, so that the correspondence,
// base-information and publication tables can be exercised without the real resource tables.
// CreerTables fills the table pointers in order of dependency and adds the tables to the base;
// DeclarerGenres then reads those pointers to link enumeration values to tables, so it needs
// CreerTables to have run. A test holds the base through the owning guard, adds rows with
// LigneEssaiIB and passes the returned numbers on as references. Separately, the fake service
// answers from its public fields while the registration object lives.
class TBaseInformationBaseEssai : public TBaseXi {
 public:
  TS_CLASSE(TBaseInformationBaseEssai, TBaseXi)
  TBaseInformationBaseEssai() : TBaseXi(0) {}
  void CreerTables() override {
    // The loop walks the addresses of the members, not their values, because each pointer is still
    // null here and is assigned through *t. It has to come first: the constructors below receive
    // these pointers by value, and a table created later would reach them as null.
    for (TXiEssaiSco** t : {&Calendriers, &Classes, &Eleves, &Groupes, &Matieres, &Parties,
                            &Personnels, &Professeurs, &Responsables, &Salles})
      *t = CreerNonCompte<TXiEssaiSco>(std::vector<UString>{u"Nom"});
    Correspondances =
        CreerNonCompte<TXiCorrespondance>(Classes, Groupes, Matieres, Professeurs, Salles);
    Informations = CreerNonCompte<TXiInformationBase>();
    Publications = CreerNonCompte<TXiPublication>(Calendriers, Classes, Eleves, Groupes, Parties,
                                                  Personnels, Professeurs, Responsables, Salles);
    for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{
             Calendriers, Classes, Eleves, Groupes, Matieres, Parties, Personnels, Professeurs,
             Responsables, Salles, Correspondances, Informations, Publications})
      AjouterTable(t);
  }
  // Each declaration passes the type information of the enumeration with the numeric value, so
  // equal numbers in the two enumerations remain distinct. Classes, for example, is declared
  // twice, as ClasseKiV and as ClasseEx.
  void DeclarerGenres() override {
    const struct {
      TypeCorrespondanceRessourceKiV Genre;
      TXiClientServeur_* Table;
    } LKiV[] = {
        {MatiereKiV, Matieres}, {ProfKiV, Professeurs}, {ClasseKiV, Classes}, {GroupeKiV, Groupes}};
    for (const auto& k : LKiV)
      GenresAssoc()->Declarer(InfoType<TypeCorrespondanceRessourceKiV>(), int64_t(k.Genre),
                              k.Table);
    const struct {
      TypeGenreRessourceEx Genre;
      TXiClientServeur_* Table;
    } LEx[] = {{ProfesseurEx, Professeurs},   {GroupeEx, Groupes},      {ClasseEx, Classes},
               {PartieEx, Parties},           {SalleEx, Salles},        {EleveEx, Eleves},
               {ResponsableEx, Responsables}, {PersonnelEx, Personnels}};
    for (const auto& e : LEx)
      GenresAssoc()->Declarer(InfoType<TypeGenreRessourceEx>(), int64_t(e.Genre), e.Table);
  }

  TXiEssaiSco* Calendriers = nullptr;
  TXiEssaiSco* Classes = nullptr;
  TXiEssaiSco* Eleves = nullptr;
  TXiEssaiSco* Groupes = nullptr;
  TXiEssaiSco* Matieres = nullptr;
  TXiEssaiSco* Parties = nullptr;
  TXiEssaiSco* Personnels = nullptr;
  TXiEssaiSco* Professeurs = nullptr;
  TXiEssaiSco* Responsables = nullptr;
  TXiEssaiSco* Salles = nullptr;
  TXiCorrespondance* Correspondances = nullptr;
  TXiInformationBase* Informations = nullptr;
  TXiPublication* Publications = nullptr;

 protected:
  // Protected, so outside code can neither delete the base nor put one on the stack; the guard
  // below ends it through Detruire.
  ~TBaseInformationBaseEssai() override = default;
};

// The base, freed at the end of the test.
class TBaseInformationBaseEssaiPossedee {
 public:
  TBaseInformationBaseEssaiPossedee() : FBase(CreerNonCompte<TBaseInformationBaseEssai>()) {}
  ~TBaseInformationBaseEssaiPossedee() { FBase->Detruire(); }
  // A copied guard would hold the same pointer and call Detruire on it a second time.
  TBaseInformationBaseEssaiPossedee(const TBaseInformationBaseEssaiPossedee&) = delete;
  TBaseInformationBaseEssaiPossedee& operator=(const TBaseInformationBaseEssaiPossedee&) = delete;
  TBaseInformationBaseEssai* operator->() const { return FBase; }

 private:
  TBaseInformationBaseEssai* FBase;
};

// A row of a stand-in table; its number.
inline uint32_t LigneEssaiIB(TXiEssaiSco* ATable, const char16_t* ANom) {
  base_sco_essai::TypeEssaiSco r;
  // Initialise first, then set the name, so that nothing written by the initialisation can replace
  // it. The other row helpers keep this order.
  ATable->InitialiserArticle(&r);
  r.Nom = ANom;
  return ATable->CreerArticle(r);
}

// An application information service that answers what the test gives it.
class TInformationApplicationEssaiIB : public TObjetInterfacable,
                                       public virtual IInformationApplication {
 public:
  TS_CLASSE(TInformationApplicationEssaiIB, TObjetInterfacable)
  TS_INTERFACES(IInformationApplication)
  TInformationApplicationEssaiIB() : TObjetInterfacable(true) {}
  UString GetNomProduit() override { return u"Produit"; }
  // Formats the version passed in, not the Version field.
  UString VersionEnTexte(const TypeVersion& AVersion) override { return AVersion.EnChaine(); }
  TypeVersion GetVersion() override { return Version; }
  UString GetIDNomProduit() override { return IDNomProduit; }
  uint8_t GetTypeApplication() override { return TypeApplication; }
  // Titre is returned when both the kind and the number match; the right kind with another number
  // gives an empty string.
  UString GetTexteApplication(int32_t AGenre, int32_t ANumero) override {
    return AGenre == KGenreTexteTitreApplication && ANumero == KNumeroTexteTitreApplication
               ? Titre
               : UString();
  }

  // The getters read these fields at each call, so a test may change them after registration and
  // the next call sees the new value.
  TypeVersion Version;
  UString IDNomProduit;
  uint8_t TypeApplication = 0;
  UString Titre;
};

// Registers the service in the service locator until its end.
class TInscriptionInformationEssaiIB : public TInscriptionExtensions {
 public:
  // Registered under the identifier of the interface, which is what callers ask for, not that of
  // the test class. The caller can keep its own IPtr to go on changing the answers.
  explicit TInscriptionInformationEssaiIB(IPtr<TInformationApplicationEssaiIB> AService)
      : TInscriptionExtensions(IInformationApplication::IID, AService) {}
};

}  // namespace tessaron::base_information_base_essai
