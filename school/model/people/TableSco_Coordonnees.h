// The addresses table: one address with its telephones and e-mail, which
// teachers and establishments point to. A new address allows paper mail;
// the town, department and country are 0 until set.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/serialisation/UtilitaireFormatage.h"
#include "school/model/core/TableSco.h"

namespace tessaron {

class TParametresContact;

struct TypeCoordonnees {
  uint32_t Ident = 0;
  UString Adresse1;
  UString Adresse2;
  UString Adresse3;
  UString Adresse4;
  UString CodePostal;
  uint32_t NumeroVille = 0;
  uint32_t NumeroDepartement = 0;  // 0: the town's department
  uint32_t NumeroPays = 0;
  bool AdressePrivee = false;
  UString TelephoneFixe;
  TypeTelephonePortable TelephonePortable;
  bool SMSAutorise = false;
  UString AutreTelephone;
  UString Email;
  bool EmailAutorise = false;
  bool CourrierPapierAutorise = false;
  UString SiteInternet;
};
TS_DECRIRE_RECORD(TypeCoordonnees, (Ident, Adresse1, Adresse2, Adresse3, Adresse4, CodePostal,
                                    NumeroVille, NumeroDepartement, NumeroPays, AdressePrivee,
                                    TelephoneFixe, TelephonePortable, SMSAutorise, AutreTelephone,
                                    Email, EmailAutorise, CourrierPapierAutorise, SiteInternet))

class TXiCoordonnees_Base : public TXiSco<TypeCoordonnees> {
 public:
  TS_CLASSE(TXiCoordonnees_Base, TXiSco<TypeCoordonnees>)
  // The references' targets (none: not checked): departments, countries and
  // towns.
  TXiCoordonnees_Base(TXiClientServeur_* ADepartements, TXiClientServeur_* APays,
                      TXiClientServeur_* AVilles);
  void DeclarerReferencements() override;

 protected:
  ~TXiCoordonnees_Base() override = default;

  TIndexComparaison_* FIndexCodePostal;
  TIndexComparaison_* FIndexDepartement;
  TIndexComparaison_* FIndexPays;
  TIndexComparaison_* FIndexVille;

 private:
  TXiClientServeur_* FDepartements;
  TXiClientServeur_* FPays;
  TXiClientServeur_* FVilles;
};

class TXiCoordonnees : public TXiCoordonnees_Base {
 public:
  TS_CLASSE(TXiCoordonnees, TXiCoordonnees_Base)
  // AContact: the contact parameters (may be none).
  explicit TXiCoordonnees(const TParametresContact* AContact = nullptr,
                          TXiClientServeur_* ADepartements = nullptr,
                          TXiClientServeur_* APays = nullptr, TXiClientServeur_* AVilles = nullptr);

  // The cleared record, paper mail allowed.
  void ValeursParDefaut(TypeCoordonnees& AEnregistrement) override;

  // 0 when absent.
  uint32_t GetNumeroVille(uint32_t ANumero) const;
  uint32_t GetNumeroPays(uint32_t ANumero) const;
  std::vector<uint32_t> ListerParVille(uint32_t ANumeroVille);
  std::vector<uint32_t> ListerParPays(uint32_t ANumeroPays);
  std::vector<uint32_t> ListerParDepartement(uint32_t ANumeroDepartement);
  // The address's own department, else that of its town (when the town is
  // a row of the towns table); 0 when neither. Raises
  // EExceptionArticleInexistant for a missing address.
  uint32_t GetNumeroDepartement(uint32_t ANumero) const;

  const TParametresContact* ParametresContact() const { return FContact; }
  TXiClientServeur_* Villes() const { return FTableVilles; }

 protected:
  ~TXiCoordonnees() override = default;

 private:
  const TParametresContact* FContact;
  TXiClientServeur_* FTableVilles;
};

}  // namespace tessaron
