// The pupils: one record per pupil with its identity, birth, address,
// current and previous schooling, presence dates, logins, regimes,
// insurance, certificates and links to the national import data, and the
// indexes and lookups by which the school-life tables reach a pupil (by
// name and birth date, by each record it refers to, by login, photo or
// national number). The table creates no row of its own and guards no row:
// the references of the other tables refuse the deletion of a pupil they
// still name. The personal fields are masked in the dumps of the rows.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "school/model/core/TableSco.h"
#include "school/model/core/TablesScoCommun.h"
#include "school/model/life/Type_EleveScolarite.h"
#include "school/model/people/TableSco_Coordonnees.h"
#include "school/model/structure/TableSco_DivisionGEP.h"
#include "valeurs/EnumeresModele.h"

namespace tessaron {

// The date that GetDateEntree gives for a pupil that does not exist: 2^63.
inline constexpr double CDateEntreeEleveInexistant = 9223372036854775808.0;

// The tables a pupil refers to (none: not checked) and, for the defaults of
// a new pupil, the standard exit regime and the base's main establishment
// (none: 0).
struct TCiblesEleve {
  TXiClientServeur_* Authentifiants = nullptr;
  TXiClientServeur_* Civilites = nullptr;
  TXiClientServeur_* CompagniesAssurance = nullptr;
  TXiCoordonnees* Coordonnees = nullptr;
  TXiDivisionGEP* DivisionsGEP = nullptr;
  TXiClientServeur_* DossiersMedicaux = nullptr;
  TXiClientServeur_* ElevesGEP = nullptr;
  TXiClientServeur_* Etablissements = nullptr;
  TXiClientServeur_* EtablissementsBase = nullptr;
  TXiClientServeur_* ExamensScolaires = nullptr;
  TXiClientServeur_* FichiersExternes = nullptr;
  TXiClientServeur_* Filieres = nullptr;
  TXiClientServeur_* VoviVev = nullptr;
  TXiClientServeur_* MEF = nullptr;
  TXiClientServeur_* MotifsDeSortie = nullptr;
  TXiClientServeur_* Mutuelles = nullptr;
  TXiClientServeur_* Pays = nullptr;
  TXiClientServeur_* Provenances = nullptr;
  TXiClientServeur_* RaisonsNonCotisationMutuelle = nullptr;
  TXiClientServeur_* RegimesEleve = nullptr;
  TXiClientServeur_* RegimesSortie = nullptr;
  TXiClientServeur_* StatutsEleve = nullptr;
  TXiClientServeur_* Villes = nullptr;
  std::function<uint32_t()> NumeroRegimeSortieStandard;
  std::function<uint32_t()> NumeroEtablissementPrincipal;
};

struct TypeEleve {
  uint32_t Ident = 0;
  uint32_t NumeroCivilite = 0;
  UString Nom;  // (Nom, Prenom, InfoNaissance.Date) unique
  UString Prenom;
  UString Prenom2;
  UString Prenom3;
  UString NumeroNational;           // empty: unknown; unique otherwise
  TypeInfoNaissance InfoNaissance;  // Sexe: true for a girl
  uint32_t NumeroCoordonnees = 0;
  uint32_t NumeroDefautEtablissementBase = 0;
  uint32_t NumeroDossierMedical = 0;
  uint32_t NumeroAuthentifiant = 0;
  uint32_t NumeroAuthentifiantENT = 0;
  uint32_t NumeroAuthentifiantCAS = 0;  // 0: none; unique otherwise
  uint32_t NumeroAuthentifiantIManuel = 0;
  uint32_t NumeroAuthentifiantImportENT = 0;
  uint32_t IdentSconet = 0;  // 0: none
  UString NumeroDansEtablissement;
  // Dates of entry and exit of the establishment (0: not set).
  TDateTime DateEntreeEtablissement;
  TDateTime DateSortieEtablissement;
  // Schooling, certificates, insurance and boarding, as the base file holds them.
  TypeScolariteActive ScolariteActive;
  TypeScolaritePrecedente ScolaritePrecedente;
  uint32_t NumeroDernierEtablissement = 0;
  uint32_t NumeroProvenance = 0;
  uint32_t NumeroMotifDeSortie = 0;
  TypeInfoParents InfoParents;
  bool EstDelegue = false;
  bool AdhesionTransport = false;
  uint32_t NumeroExamenScolaire = 0;
  bool OptionHistoireDesArts = false;
  bool OptionLangueRegionaleA2 = false;
  TypeRegimeHebdomadaire RegimeHebdomadaire{};
  bool Appel = false;
  TypeAttestationsEleve Attestations;
  TypeNumeroSecuriteSociale NumeroSecuriteSociale;  // personal: masked
  uint32_t NumeroCompagnieAssurance = 0;
  UString PoliceAssurance;
  UString NomDivisionGEP;
  uint32_t NumeroEleveGEP = 0;
  uint32_t IdPrv = 0;
  TDateTime DateModifSconet = 0;
  // Not stored: the post-baccalaureate export and the current extraction.
  bool EstExportePostBac = false;
  bool EstExtrait = false;
  uint32_t NumeroVoviVev = 0;
  uint32_t NumeroMutuelle = 0;
  Type3Etats CotisationMutuelle = TE_Inconnu;
  uint32_t NumeroRaisonNonCotisationMutuelle = 0;
  uint32_t NumeroFichierExternePhoto = 0;  // 0: none; unique otherwise
  UString NumeroChambre;
  UString Dortoir;
  UString IdentifiantSelf;
  uint32_t NumeroFiliere = 0;
};
TS_DECRIRE_RECORD(
    TypeEleve,
    (Ident, NumeroCivilite, Nom, Prenom, Prenom2, Prenom3, NumeroNational, InfoNaissance,
     NumeroCoordonnees, NumeroDefautEtablissementBase, NumeroDossierMedical, NumeroAuthentifiant,
     NumeroAuthentifiantENT, NumeroAuthentifiantCAS, NumeroAuthentifiantIManuel,
     NumeroAuthentifiantImportENT, IdentSconet, NumeroDansEtablissement, DateEntreeEtablissement,
     DateSortieEtablissement, ScolariteActive, ScolaritePrecedente, NumeroDernierEtablissement,
     NumeroProvenance, NumeroMotifDeSortie, InfoParents, EstDelegue, AdhesionTransport,
     NumeroExamenScolaire, OptionHistoireDesArts, OptionLangueRegionaleA2, RegimeHebdomadaire,
     Appel, Attestations, NumeroSecuriteSociale, NumeroCompagnieAssurance, PoliceAssurance,
     NomDivisionGEP, NumeroEleveGEP, IdPrv, DateModifSconet, EstExportePostBac, EstExtrait,
     NumeroVoviVev, NumeroMutuelle, CotisationMutuelle, NumeroRaisonNonCotisationMutuelle,
     NumeroFichierExternePhoto, NumeroChambre, Dortoir, IdentifiantSelf, NumeroFiliere))

// The ranks of the pupils' indexes, from 1, in their declaration order.
enum TypeRangIndexEleve : uint8_t {
  RIE_Nom = 1,         // (Nom, Prenom, InfoNaissance.Date) unique
  RIE_IdentSconet,     // (IdentSconet, NumeroDefautEtablissementBase)
  RIE_ExportePostBac,  // (!EstExportePostBac, Nom, Prenom)
  RIE_EleveGEP,
  RIE_Extrait,         // (!EstExtrait, Nom, Prenom)
  RIE_NumeroNational,  // the non-empty ones, unique
  RIE_NumeroDansEtablissement,
  RIE_IdPrv,
  RIE_AuthentifiantENT,
  RIE_Authentifiant,
  RIE_AuthentifiantCAS,  // the non-zero ones, unique
  RIE_Photo,             // the non-zero ones, unique
  RIE_Chambre,           // (Dortoir, NumeroChambre)
  RIE_AuthentifiantIManuel,
  RIE_AuthentifiantImportENT,
  RIE_Civilite,
  RIE_CompagnieAssurance,
  RIE_Coordonnees,
  RIE_NomDivisionGEP,
  RIE_DossierMedical,
  RIE_DernierEtablissement,
  RIE_EtablissementPrecedent,
  RIE_DefautEtablissementBase,
  RIE_ExamenScolaire,
  RIE_Filiere,
  RIE_VoviVev,
  RIE_MEFActive,
  RIE_MEFPrecedente,
  RIE_MotifDeSortie,
  RIE_Mutuelle,
  RIE_PaysNaissance,
  RIE_PaysNat,
  RIE_Provenance,
  RIE_RaisonNonCotisationMutuelle,
  RIE_RegimeEleve,
  RIE_RegimeSortie,
  RIE_StatutEleveActive,
  RIE_StatutElevePrecedente,
  RIE_VilleNaissance,
  RIE_Dernier = RIE_VilleNaissance
};

class TXiEleve_Base : public TXiSco<TypeEleve> {
 public:
  TS_CLASSE(TXiEleve_Base, TXiSco<TypeEleve>)
  explicit TXiEleve_Base(TCiblesEleve ACibles);
  // Every reference field to its target; the two logins of the web spaces
  // are mandatory, the exit regime when set must exist.
  void DeclarerReferencements() override;
  // The partial indexes: only the pupils with a national number, a CAS
  // login, a photo.
  TypeModeIndexation FiltreIndexNumeroNational(const TypeEleve& AEnregistrement) const;
  TypeModeIndexation FiltreIndexAuthentifiantCAS(const TypeEleve& AEnregistrement) const;
  TypeModeIndexation FiltreIndexPhoto(const TypeEleve& AEnregistrement) const;

  const TCiblesEleve& Cibles() const { return FCibles; }
  // The index of that rank; none out of range.
  TIndexComparaison_* Index(TypeRangIndexEleve ARang) const;
  // Texts by the French collation without regard to case.
  TIndexComparaison_* IndexNom() const { return Index(RIE_Nom); }
  TIndexComparaison_* IndexIdentSconet() const { return Index(RIE_IdentSconet); }
  TIndexComparaison_* IndexNumeroNational() const { return Index(RIE_NumeroNational); }
  TIndexComparaison_* IndexNumeroDansEtablissement() const {
    return Index(RIE_NumeroDansEtablissement);
  }

 protected:
  ~TXiEleve_Base() override = default;

  TCiblesEleve FCibles;

 private:
  std::vector<TIndexComparaison_*> FIndexes;  // by rank, from 1
};

class TXiEleve : public TXiEleve_Base {
 public:
  TS_CLASSE(TXiEleve, TXiEleve_Base)
  explicit TXiEleve(TCiblesEleve ACibles);

  // The cleared record with the standard exit regime, the base's main
  // establishment and no private identifier.
  void ValeursParDefaut(TypeEleve& AEnregistrement) override;

  // The pupils whose field holds the value, by the index on that field.
  std::vector<uint32_t> ListerParAuthentifiant(uint32_t ANumero);
  // 0 gives none: only the pupils with a CAS login are in its index.
  std::vector<uint32_t> ListerParAuthentifiantCAS(uint32_t ANumero);
  std::vector<uint32_t> ListerParAuthentifiantENT(uint32_t ANumero);
  std::vector<uint32_t> ListerParAuthentifiantIManuel(uint32_t ANumero);
  std::vector<uint32_t> ListerParCivilite(uint32_t ANumero);
  std::vector<uint32_t> ListerParCompagnieAssurance(uint32_t ANumero);
  std::vector<uint32_t> ListerParCoordonnees(uint32_t ANumero);
  std::vector<uint32_t> ListerParDossierMedical(uint32_t ANumero);
  std::vector<uint32_t> ListerParEleveGEP(uint32_t ANumero);
  std::vector<uint32_t> ListerParDernierEtablissement(uint32_t ANumero);
  std::vector<uint32_t> ListerParDefautEtablissementBase(uint32_t ANumero);
  std::vector<uint32_t> ListerParExamenScolaire(uint32_t ANumero);
  std::vector<uint32_t> ListerParMEFScolariteActive(uint32_t ANumero);
  std::vector<uint32_t> ListerParMEFScolaritePrecedente(uint32_t ANumero);
  std::vector<uint32_t> ListerParMotifDeSortie(uint32_t ANumero);
  std::vector<uint32_t> ListerParMutuelle(uint32_t ANumero);
  std::vector<uint32_t> ListerParPaysNaissance(uint32_t ANumero);
  std::vector<uint32_t> ListerParPaysNationalite(uint32_t ANumero);
  std::vector<uint32_t> ListerParProvenance(uint32_t ANumero);
  std::vector<uint32_t> ListerParRaisonNonCotisationMutuelle(uint32_t ANumero);
  std::vector<uint32_t> ListerParRegimeEleve(uint32_t ANumero);
  std::vector<uint32_t> ListerParRegimeSortie(uint32_t ANumero);
  std::vector<uint32_t> ListerParStatutEleveScolariteActive(uint32_t ANumero);
  std::vector<uint32_t> ListerParStatutEleveScolaritePrecedente(uint32_t ANumero);
  std::vector<uint32_t> ListerParVilleNaissance(uint32_t ANumero);
  // The pupils holding the private identifier (several may: it is not unique).
  std::vector<uint32_t> ListerParIdPrv(uint32_t AIdPrv);

  // The pupil with exactly these name, first name and birth date (case
  // ignored); 0 when none.
  uint32_t TrouverParNomPrenomDate(UStringView ANom, UStringView APrenom, TDateTime ADate);
  // The pupil of that photo file; 0 for 0 or when nobody has it.
  uint32_t TrouverParPhoto(uint32_t ANumeroFichierExterne);
  // The first pupil of that national-import pupil, its record copied into
  // AEleve; 0 for 0 or when none (AEleve unchanged).
  uint32_t TrouverParEleveGEP(uint32_t ANumeroEleveGEP, TypeEleve& AEleve);
  // The tolerant search: from the first entry of the name index at or after
  // the names reduced to US-ASCII, the run of pupils whose name and first
  // name are the given ones, case and accents ignored; the walk stops at the
  // first pupil that differs, even if a later one matches again.
  std::vector<uint32_t> ListerParNomEtPrenom(UStringView ANom, UStringView APrenom);
  // The pupils, by number, whose NomDivisionGEP is the division's Nom
  // exactly (case included); none when the division does not exist.
  std::vector<uint32_t> ListerParDivisionGEP(uint32_t ANumeroDivisionGEP);
  // The pupils, by number, whose address is in the town (GetNumeroVille).
  std::vector<uint32_t> ListerParVille(uint32_t ANumeroVille);

  // A copy of the pupil's address; the address table's default record when
  // the pupil or the address does not exist.
  TypeCoordonnees GetCoordonnees(uint32_t ANumero) const;
  // The town of the pupil's address; 0 when either does not exist.
  uint32_t GetNumeroVille(uint32_t ANumero) const;
  // CDateEntreeEleveInexistant when the pupil does not exist.
  TDateTime GetDateEntree(uint32_t ANumero) const;
  // 0 when the pupil does not exist.
  TDateTime GetDateSortie(uint32_t ANumero) const;
  // The pupil left before the date (today for 0, by the model's clock):
  // its exit date is set and strictly before it; ADateSortie is then the
  // exit date, 0 otherwise.
  bool EstSortiAvant(uint32_t ANumero, TDateTime ADateReference, TDateTime& ADateSortie) const;
  // The date lies within the presence in the establishment: from the entry
  // date to the exit date, both included, without end while no exit date.
  bool EstPresentALaDate(uint32_t ANumero, TDateTime ADate) const;
  // The date brought within the presence; unchanged for a missing pupil.
  TDateTime BornerDateAPresence(uint32_t ANumero, TDateTime ADate) const;
  // False, empty or 0 when the pupil does not exist.
  bool EstDelegue(uint32_t ANumero) const;
  bool GetRencontresSepareesDesResponsables(uint32_t ANumero) const;
  UString GetNumeroNational(uint32_t ANumero) const;
  uint32_t GetNumeroDossierMedical(uint32_t ANumero) const;
  uint32_t GetNumeroExamenScolaire(uint32_t ANumero) const;
  uint32_t GetNumeroFichierExternePhoto(uint32_t ANumero) const;
  uint32_t GetNumeroFiliere(uint32_t ANumero) const;

 protected:
  ~TXiEleve() override = default;

 private:
  // The pupils of the index whose first key field is set by AAffecter.
  template <class F>
  std::vector<uint32_t> ListerAvec(TypeRangIndexEleve ARang, F AAffecter);
};

}  // namespace tessaron
