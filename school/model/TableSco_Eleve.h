// The pupils: so far their identity (names, birth, national and local
// identifiers), their default establishment, and the references to their
// civility, address, logins and medical file; the indexes that find a pupil
// by name and birth date, by national pupil database identifier, by national
// number and by number in the establishment. The national number and the
// birth are personal data: the dumps of the rows mask them.
#pragma once

#include <cstdint>
#include <vector>

#include "school/model/TableSco.h"
#include "school/model/valeurs/EnumeresModele.h"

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
};
TS_DECRIRE_RECORD(TypeEleve, (Ident, NumeroCivilite, Nom, Prenom, Prenom2, Prenom3, NumeroNational, InfoNaissance,
                              NumeroCoordonnees, NumeroDefautEtablissementBase, NumeroDossierMedical,
                              NumeroAuthentifiant, NumeroAuthentifiantENT, NumeroAuthentifiantCAS,
                              NumeroAuthentifiantIManuel, NumeroAuthentifiantImportENT, IdentSconet,
                              NumeroDansEtablissement))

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
