// The responsibles table: the people responsible for pupils (parents and
// others), with their civility, family situation, profession, address and
// logins. Index 1, the identity index (Nom, Prenoms, NumeroCivilite,
// NumeroCoordonnees), is unique: the same person may be stored once per
// address. Index 2 keeps the private identifiers (IdPrv) unique, the
// unassigned one (0xFFFFFFFF) shared by any number of rows. A responsible
// refers to its web-space and workspace logins, which must exist before it.
// The lookups read the address through the addresses table; tolerant name
// searches reduce texts to US-ASCII and compare them ignoring case and
// accents.
#pragma once

#include <cstdint>
#include <vector>

#include "school/model/core/TableSco.h"
#include "school/model/core/TablesScoCommun.h"
#include "school/model/people/TableSco_Coordonnees.h"

namespace tessaron {

// One responsible person of pupils.
struct TypeResponsable {
  uint32_t Ident = 0;
  uint32_t NumeroCoordonnees = 0;
  uint32_t NumeroAuthentifiant = 0;
  uint32_t NumeroAuthentifiantENT = 0;
  uint32_t NumeroAuthentifiantCAS = 0;
  uint32_t NumeroAuthentifiantImportENT = 0;
  UString Nom;
  UString Prenoms;
  uint32_t NumeroSituation = 0;
  uint32_t NumeroCivilite = 0;
  uint32_t NumeroProfession = 0;
  uint32_t IdPrv = 0;  // masked in dumps
  bool EstDelegue = false;
  bool DestinataireInfosGenerales = false;
  uint32_t NbEnfantsACharge = 0;
  uint32_t NbEnfantsSecondDegre = 0;
  uint32_t NbEnfantsEtablissement = 0;
  uint32_t NumeroVoviVev = 0;
  uint32_t IdentSconet = 0;  // masked in dumps
  // The row belongs to the current extraction of rows.
  bool EstExtrait = false;
};
TS_DECRIRE_RECORD(TypeResponsable,
                  (Ident, NumeroCoordonnees, NumeroAuthentifiant, NumeroAuthentifiantENT,
                   NumeroAuthentifiantCAS, NumeroAuthentifiantImportENT, Nom, Prenoms,
                   NumeroSituation, NumeroCivilite, NumeroProfession, IdPrv, EstDelegue,
                   DestinataireInfosGenerales, NbEnfantsACharge, NbEnfantsSecondDegre,
                   NbEnfantsEtablissement, NumeroVoviVev, IdentSconet, EstExtrait))

class TXiResponsable_Base : public TXiSco<TypeResponsable> {
 public:
  TS_CLASSE(TXiResponsable_Base, TXiSco<TypeResponsable>)
  // The references' targets, none owned (none: not checked): logins,
  // civilities, addresses, Live@edu accounts, professions, situations.
  TXiResponsable_Base(TXiClientServeur_* AAuthentifiants, TXiClientServeur_* ACivilites,
                      TXiCoordonnees* ACoordonnees, TXiClientServeur_* AVoviVev,
                      TXiClientServeur_* AProfessions, TXiClientServeur_* ASituations);
  // The web-space and workspace logins required; the other logins, the
  // civility, address, Live@edu account, profession and situation may be 0.
  void DeclarerReferencements() override;
  // Index 2: the unassigned identifier shared, every other one unique.
  TypeModeIndexation FiltreIndexIdPrv(const TypeResponsable& AEnregistrement) const;

  TIndexComparaison_* IndexIdentite() const { return FIndexIdentite; }
  TIndexComparaison_* IndexIdPrv() const { return FIndexIdPrv; }

 protected:
  ~TXiResponsable_Base() override = default;

  // The rows whose field AChamp holds AValeur, by the one-field index AIndex.
  std::vector<uint32_t> ListerAvec(TIndexComparaison_* AIndex, uint32_t TypeResponsable::*AChamp,
                                   uint32_t AValeur);

  TXiClientServeur_* FAuthentifiants;
  TXiClientServeur_* FCivilites;
  TXiCoordonnees* FCoordonnees;
  TXiClientServeur_* FVoviVev;
  TXiClientServeur_* FProfessions;
  TXiClientServeur_* FSituations;

  TIndexComparaison_* FIndexIdentite;
  TIndexComparaison_* FIndexIdPrv;
  TIndexComparaison_* FIndexAuthentifiantENT;
  TIndexComparaison_* FIndexIdentSconet;
  TIndexComparaison_* FIndexAuthentifiant;
  TIndexComparaison_* FIndexAuthentifiantCAS;
  TIndexComparaison_* FIndexAuthentifiantImportENT;
  TIndexComparaison_* FIndexCivilite;
  TIndexComparaison_* FIndexCoordonnees;
  TIndexComparaison_* FIndexVoviVev;
  TIndexComparaison_* FIndexProfession;
  TIndexComparaison_* FIndexSituation;
};

class TXiResponsable : public TXiResponsable_Base {
 public:
  TS_CLASSE(TXiResponsable, TXiResponsable_Base)
  explicit TXiResponsable(TXiClientServeur_* AAuthentifiants = nullptr,
                          TXiClientServeur_* ACivilites = nullptr,
                          TXiCoordonnees* ACoordonnees = nullptr,
                          TXiClientServeur_* AVoviVev = nullptr,
                          TXiClientServeur_* AProfessions = nullptr,
                          TXiClientServeur_* ASituations = nullptr);

  // Extracted, receiving the general information, no private identifier;
  // every other field 0, false or empty.
  void ValeursParDefaut(TypeResponsable& AEnregistrement) override;

  // The responsible of that private identifier; 0 for the unassigned one and
  // when nobody has it.
  uint32_t TrouverParIdPrv(uint32_t AIdPrv);
  std::vector<uint32_t> ListerParAuthentifiant(uint32_t ANumeroAuthentifiant);
  std::vector<uint32_t> ListerParAuthentifiantCAS(uint32_t ANumeroAuthentifiant);
  std::vector<uint32_t> ListerParAuthentifiantENT(uint32_t ANumeroAuthentifiant);
  std::vector<uint32_t> ListerParCivilite(uint32_t ANumeroCivilite);
  std::vector<uint32_t> ListerParCoordonnees(uint32_t ANumeroCoordonnees);
  std::vector<uint32_t> ListerParProfession(uint32_t ANumeroProfession);
  std::vector<uint32_t> ListerParSituation(uint32_t ANumeroSituation);
  // The responsibles living in that town, in number order (a scan).
  std::vector<uint32_t> ListerParVille(uint32_t ANumeroVille);
  // The responsibles of that name and first names, in identity order.
  // Tolerant: from the first row at or after the names reduced to US-ASCII,
  // the rows whose first names equal APrenoms case and accents ignored,
  // up to the first whose name differs from ANom that way.
  std::vector<uint32_t> ListerParNomEtPrenoms(UStringView ANom, UStringView APrenoms,
                                              bool ATolerant);
  // The first responsible, in identity order, of that name, first names and
  // civility whose first address line is ALigne1: exactly but for case, or,
  // tolerant, all texts trimmed and compared through US-ASCII, case and
  // accents ignored. 0 when none.
  uint32_t TrouverParIdentite(UStringView ANom, UStringView APrenoms, bool ATolerant,
                              uint32_t ANumeroCivilite, UStringView ALigne1);

  bool EstDelegue(uint32_t ANumero) const;
  // A copy of the responsible's address; the addresses table's defaults when
  // the responsible or its address does not exist.
  TypeCoordonnees GetCoordonnees(uint32_t ANumero) const;
  // The fields of that address (GetCoordonnees).
  uint32_t GetNumeroVille(uint32_t ANumero) const;
  uint32_t GetNumeroPays(uint32_t ANumero) const;
  bool GetSMSAutorise(uint32_t ANumero) const;
  bool GetCourrierPapierAutorise(uint32_t ANumero) const;
  bool GetAdressePrivee(uint32_t ANumero) const;
  UString GetAdresse1(uint32_t ANumero) const;
  UString GetAdresse2(uint32_t ANumero) const;
  UString GetAdresse3(uint32_t ANumero) const;
  UString GetAdresse4(uint32_t ANumero) const;
  UString GetCodePostal(uint32_t ANumero) const;
  UString GetTelephoneFixe(uint32_t ANumero) const;
  UString GetAutreTelephone(uint32_t ANumero) const;
  // The number of the mobile telephone.
  UString GetTelephonePortable(uint32_t ANumero) const;
  UString GetEmail(uint32_t ANumero) const;
  // The mobile number, trimmed, is not empty.
  bool ATelephonePortable(uint32_t ANumero) const;
  // B's address holds a first or second line, a postcode or a town that A's
  // lacks (texts by TextesDifferents); an empty field of B never differs.
  bool AdresseDifferente(uint32_t A, uint32_t B) const;
  // The texts, trimmed, differ case and accents ignored.
  static bool TextesDifferents(UStringView A, UStringView B);

 protected:
  ~TXiResponsable() override = default;
};

}  // namespace tessaron
