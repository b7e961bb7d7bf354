// The pupils: so far their identity (names, birth, national and local
// identifiers), their default establishment, and the references to their
// civility, address, logins and medical file; the indexes that find a pupil
// by name and birth date, by national pupil database identifier, by national
// number and by number in the establishment. The national number and the
// birth are personal data: the dumps of the rows mask them.
#pragma once

#include <cstdint>
#include <vector>

#include "school/model/core/TableSco.h"
#include "school/model/life/Type_EleveScolarite.h"
#include "valeurs/EnumeresModele.h"

namespace tessaron {

// The tables a pupil refers to (none: not checked).
struct TCiblesEleve {
  TXiClientServeur_* Authentifiants = nullptr;
  TXiClientServeur_* Civilites = nullptr;
  TXiClientServeur_* CompagniesAssurance = nullptr;
  TXiClientServeur_* Coordonnees = nullptr;
  TXiClientServeur_* DivisionsGEP = nullptr;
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
};

struct TypeEleve {
  uint32_t Ident = 0;
  uint32_t NumeroCivilite = 0;
  UString Nom;  // (Nom, Prenom, InfoNaissance.Date) unique
  UString Prenom;
  UString Prenom2;
  UString Prenom3;
  UString NumeroNational;  // empty: unknown; unique otherwise
  TypeInfoNaissance InfoNaissance;  // Sexe: true for a girl
  uint32_t NumeroCoordonnees = 0;
  uint32_t NumeroDefautEtablissementBase = 0;
  uint32_t NumeroDossierMedical = 0;
  uint32_t NumeroAuthentifiant = 0;
  uint32_t NumeroAuthentifiantENT = 0;
  uint32_t NumeroAuthentifiantCAS = 0;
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
  uint32_t NumeroVoviVev = 0;
  uint32_t NumeroMutuelle = 0;
  Type3Etats CotisationMutuelle = TE_Inconnu;
  uint32_t NumeroRaisonNonCotisationMutuelle = 0;
  uint32_t NumeroFichierExternePhoto = 0;
  UString NumeroChambre;
  UString Dortoir;
  UString IdentifiantSelf;
  uint32_t NumeroFiliere = 0;
};
TS_DECRIRE_RECORD(TypeEleve, (Ident, NumeroCivilite, Nom, Prenom, Prenom2, Prenom3, NumeroNational, InfoNaissance,
                              NumeroCoordonnees, NumeroDefautEtablissementBase, NumeroDossierMedical,
                              NumeroAuthentifiant, NumeroAuthentifiantENT, NumeroAuthentifiantCAS,
                              NumeroAuthentifiantIManuel, NumeroAuthentifiantImportENT, IdentSconet,
                              NumeroDansEtablissement, DateEntreeEtablissement, DateSortieEtablissement,
                              ScolariteActive, ScolaritePrecedente, NumeroDernierEtablissement, NumeroProvenance,
                              NumeroMotifDeSortie, InfoParents, EstDelegue, AdhesionTransport, NumeroExamenScolaire,
                              OptionHistoireDesArts, OptionLangueRegionaleA2, RegimeHebdomadaire, Appel,
                              Attestations, NumeroSecuriteSociale, NumeroCompagnieAssurance,
                              PoliceAssurance, NomDivisionGEP, NumeroEleveGEP, IdPrv, DateModifSconet, NumeroVoviVev,
                              NumeroMutuelle, CotisationMutuelle, NumeroRaisonNonCotisationMutuelle,
                              NumeroFichierExternePhoto, NumeroChambre, Dortoir, IdentifiantSelf, NumeroFiliere))

class TXiEleve : public TXiSco<TypeEleve> {
 public:
  TS_CLASSE(TXiEleve, TXiSco<TypeEleve>)
  explicit TXiEleve(TCiblesEleve ACibles);
  void DeclarerReferencements() override;
  // Only the pupils with a national number are in its index.
  TypeModeIndexation FiltreIndexNumeroNational(const TypeEleve& AEnregistrement) const;

  const TCiblesEleve& Cibles() const { return FCibles; }
  // (Nom, Prenom, InfoNaissance.Date), texts by the French collation
  // without regard to case.
  TIndexComparaison_* IndexNom() const { return FIndexNom; }
  // (IdentSconet, NumeroDefautEtablissementBase).
  TIndexComparaison_* IndexIdentSconet() const { return FIndexIdentSconet; }
  TIndexComparaison_* IndexNumeroNational() const { return FIndexNumeroNational; }
  TIndexComparaison_* IndexNumeroDansEtablissement() const { return FIndexNumeroDansEtablissement; }

  // The pupil with exactly these name, first name and birth date; 0 when none.
  uint32_t TrouverParNomPrenomDate(UStringView ANom, UStringView APrenom, TDateTime ADate);

 protected:
  ~TXiEleve() override = default;

 private:
  TCiblesEleve FCibles;
  TIndexComparaison_* FIndexNom;
  TIndexComparaison_* FIndexIdentSconet;
  TIndexComparaison_* FIndexNumeroNational;
  TIndexComparaison_* FIndexNumeroDansEtablissement;
};

}  // namespace tessaron
