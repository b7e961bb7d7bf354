// The stored forms of the exemptions, meeting unavailabilities, attached
// documents, professional fields, dossiers with their medical files and
// elements, pupils (current layout and four older ones) and staging pupils; their
// declarations and the converters of older files.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "school/base/ConvertisseurBaseScoPostLecture.h"
#include "school/forms/core/FormeStockee.h"
#include "school/forms/core/FormeStockeeArticlesInitiaux.h"
#include "school/forms/core/NetXiScoType.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TablesScoDossiersEleves.h"

namespace tessaron {

struct IServiceDossier;
struct IServiceEleveFiliere;

// The class retained for a pupil over the whole school year (0: none);
// registered in the base's list of service proxies by the pupils' queries.
struct IClasseDEleveSurAnnee : public virtual IInterface {
  TS_INTERFACE(IClasseDEleveSurAnnee, "{B9336979-714B-4EEF-B840-3E32EBEC31A7}");
  virtual uint32_t ClasseDEleveSurAnnee(uint32_t ANumeroEleve) = 0;
};

IPtr<IServiceDossier> GetServiceDossier(const TBaseXi* ABaseXi);

// --- Stored records.

// NatureDocument: the ordinal of TypeNatureLienExterne on two bytes.
struct TypeNetLienExterne {
  uint16_t NatureDocument = 0;
  UString LibellePublie;
  UString AdressePhysique;
  uint32_t IdentFichierExterne = 0;
};

struct TypeNetDispense {
  uint32_t Ident = 0;
  uint32_t IdentEleve = 0;
  uint32_t IdentMatiere = 0;
  TDateTime DateDebut = 0;
  TDateTime DateFin = 0;
  UString Commentaire;
};

struct TypeNetDisponibiliteRencontre {
  uint32_t Ident = 0;
  uint32_t IdentSessionRencontre = 0;
  uint32_t IdentElement = 0;
  uint8_t GenreElement = 0;
  TypeIndisponibiliteRencontre Indisponibilites;
};

struct TypeNetDocJointEleve {
  uint32_t Ident = 0;
  TypeNetLienExterne LienExterne;
  uint32_t IdentEleve = 0;
  uint8_t GenreProprietaire = 0;
  uint32_t IdentProprietaire = 0;
  TDateTime DateCreation = 0;
};

struct TypeNetDocJointEtablissement {
  uint32_t Ident = 0;
  TypeNetLienExterne LienExterne;
};

struct TypeNetDomaineProfessionnel {
  uint32_t Ident = 0;
  UString Libelle;
};

struct TypeNetDossier {
  uint32_t Ident = 0;
  uint8_t GenreCategorieDossier = 0;
  uint32_t IdentEleve = 0;
  uint32_t IdentObjetDossier = 0;
  uint32_t IdentPersonnel = 0;
  uint32_t IdentProfesseur = 0;
  uint32_t IdentLieuDossier = 0;
  uint32_t IdentVictime = 0;
  uint32_t IdentTemoin = 0;
  TDateTime DateDossier = 0;
  UString Commentaire;
  bool Deploye = false;
  bool PublicationWeb = false;
};

struct TypeNetDossierMedicalScoAvant24 {
  uint32_t Ident = 0;
  UString NomMedecin;
  UString TelephoneMedecin;
  bool HospitatlisationAutorise = false;
  UString Commentaire;
  UString CommentaireParent;
};

struct TypeNetDossierMedical {
  uint32_t Ident = 0;
  UString NomMedecin;
  UString TelephoneMedecin;
  bool HospitatlisationAutorise = false;
  UString Commentaire;
  UString CommentaireParent;
  bool Confidentiel = false;
};

struct TypeNetElementDossier {
  uint32_t Ident = 0;
  uint32_t IdentDossier = 0;
  uint8_t GenreElement = 0;
  uint32_t IdentElement = 0;
  bool PublicationWeb = false;
};

struct TypeNetInfoNaissance {
  TDateTime Date = 0;
  uint32_t IdentVilleNaissance = 0;
  uint32_t IdentPaysNat = 0;
  uint32_t IdentPaysNaissance = 0;
  bool Sexe = false;
};

struct TypeNetScolariteActive {
  uint32_t IdentMEF = 0;
  bool Redoublant = false;
  uint32_t IdentRegimeEleve = 0;
  uint32_t IdentRegimeSortie = 0;
  uint32_t IdentStatutEleve = 0;
  TDateTime DateDebutScolarite = 0;
  TDateTime DateFinScolarite = 0;
};

struct TypeNetScolaritePrecedente {
  uint32_t IdentMEF = 0;
  uint32_t IdentStatutEleve = 0;
  TDateTime DateDebutScolarite = 0;
  TDateTime DateFinScolarite = 0;
  uint32_t IdentEtablissement = 0;
  UString NomClasse;
};

// The pupil's record is stored field after field; the groups below only cut
// its description (a record is described by at most 52 fields).
struct TypeNetEleveEtablissement {
  uint32_t IdentDefautEtablissementBase = 0;
  TDateTime DateEntreeEtablissement = 0;
  TDateTime DateSortieEtablissement = 0;
  uint32_t IdentDernierEtablissement = 0;
  uint32_t IdentProvenance = 0;
  uint32_t IdentMotifDeSortie = 0;
  TypeInfoParents InfoParents;
  bool EstDelegue = false;
  bool AdhesionTransport = false;
  uint32_t IdentExamenScolaire = 0;
  bool OptionHistoireDesArts = false;
  bool OptionLangueRegionaleA2 = false;
  TypeRegimeHebdomadaire RegimeHebdomadaire{};
  uint32_t IdentDossierMedical = 0;
  bool Appel = false;
};

struct TypeNetAttestationsEleve {
  bool RencontresSepareesDesResponsables = false;
  uint8_t APER = 0;
  TDateTime DateAPER = 0;
  uint8_t ASSR1 = 0;
  TDateTime DateASSR1 = 0;
  uint8_t ASSR2 = 0;
  TDateTime DateASSR2 = 0;
  uint8_t APS = 0;
  TDateTime DateAPS = 0;
  uint8_t PSC1 = 0;
  TDateTime DatePSC1 = 0;
};

using TypeNetNumeroSecuriteSociale = TypeNumeroSecuriteSociale;

// The insurance and national identifiers, by layout.
struct TypeNetEleveIdentifiants {
  TypeNetNumeroSecuriteSociale NumeroSecuriteSociale;
  uint32_t IdentCompagnieAssurance = 0;
  UString PoliceAssurance;
  UString NomDivisionGEP;
  uint32_t IdentEleveGEP = 0;
  uint32_t IdentSconet = 0;
  UString NumeroDansEtablissement;
  uint32_t IdPrv = 0;
  TDateTime DateModifSconet = 0;
  uint32_t IdentVoviVev = 0;
};
struct TypeNetEleveIdentifiantsAvant22 {
  uint32_t IdentCompagnieAssurance = 0;
  UString PoliceAssurance;
  UString NomDivisionGEP;
  uint32_t IdentEleveGEP = 0;
  uint32_t IdentSconet = 0;
  UString NumeroDansEtablissement;
  uint32_t IdPrv = 0;
  TDateTime DateModifSconet = 0;
  uint32_t IdentVoviVev = 0;
};
struct TypeNetEleveIdentifiantsAvant21 {
  uint32_t IdentCompagnieAssurance = 0;
  UString PoliceAssurance;
  UString NomDivisionGEP;
  uint32_t IdentEleveGEP = 0;
  uint32_t IdentSconet = 0;
  UString NumeroDansEtablissement;
  uint32_t IdPrv = 0;
  TDateTime DateModifSconet = 0;
};

// Mutual insurance, photo, boarding and stream, by layout.
struct TypeNetEleveVieScolaire {
  uint32_t IdentMutuelle = 0;
  uint8_t CotisationMutuelle = 0;
  uint32_t IdentRaisonNonCotisationMutuelle = 0;
  uint32_t IdentFichierExternePhoto = 0;
  UString NumeroChambre;
  UString Dortoir;
  UString IdentifiantSelf;
  uint32_t IdentFiliere = 0;
};
struct TypeNetEleveVieScolaireAvant24 {
  uint32_t IdentMutuelle = 0;
  uint8_t CotisationMutuelle = 0;
  uint32_t IdentRaisonNonCotisationMutuelle = 0;
  uint32_t IdentFichierExternePhoto = 0;
  UString NumeroChambre;
  UString Dortoir;
  UString IdentifiantSelf;
};

// Groups 1 to 5 of every layout.
#define TS_NET_ELEVE_DEBUT                        \
  uint32_t Ident = 0;                             \
  uint32_t IdentCivilite = 0;                     \
  UString Nom;                                    \
  UString Prenom;                                 \
  UString Prenom2;                                \
  UString Prenom3;                                \
  UString NumeroNational;                         \
  TypeNetInfoNaissance InfoNaissance;             \
  uint32_t IdentCoordonnees = 0;                  \
  TypeNetScolariteActive ScolariteActive;         \
  TypeNetScolaritePrecedente ScolaritePrecedente; \
  TypeNetEleveEtablissement Etablissement;        \
  uint32_t IdentAuthentifiant = 0;                \
  uint32_t IdentAuthentifiantENT = 0;             \
  uint32_t IdentAuthentifiantCAS = 0;
#define TS_NET_ELEVE_CHAMPS_DEBUT                                                                \
  Ident, IdentCivilite, Nom, Prenom, Prenom2, Prenom3, NumeroNational, InfoNaissance,            \
      IdentCoordonnees, ScolariteActive, ScolaritePrecedente, Etablissement, IdentAuthentifiant, \
      IdentAuthentifiantENT, IdentAuthentifiantCAS

struct TypeNetEleve {
  TS_NET_ELEVE_DEBUT
  uint32_t IdentAuthentifiantIManuel = 0;
  uint32_t IdentAuthentifiantImportENT = 0;
  TypeNetAttestationsEleve Attestations;
  TypeNetEleveIdentifiants Identifiants;
  TypeNetEleveVieScolaire VieScolaire;
};
struct TypeNetEleveAvant24 {
  TS_NET_ELEVE_DEBUT
  uint32_t IdentAuthentifiantIManuel = 0;
  uint32_t IdentAuthentifiantImportENT = 0;
  TypeNetAttestationsEleve Attestations;
  TypeNetEleveIdentifiants Identifiants;
  TypeNetEleveVieScolaireAvant24 VieScolaire;
};
struct TypeNetEleveAvant23 {
  TS_NET_ELEVE_DEBUT
  TypeNetAttestationsEleve Attestations;
  TypeNetEleveIdentifiants Identifiants;
  TypeNetEleveVieScolaireAvant24 VieScolaire;
};
struct TypeNetEleveAvant22 {
  TS_NET_ELEVE_DEBUT
  TypeNetAttestationsEleve Attestations;
  TypeNetEleveIdentifiantsAvant22 Identifiants;
};
struct TypeNetEleveAvant21 {
  TS_NET_ELEVE_DEBUT
  TypeNetAttestationsEleve Attestations;
  TypeNetEleveIdentifiantsAvant21 Identifiants;
};

struct TypeNetInfoAnneeEnCoursGEP {
  uint32_t IdentMEFGEP = 0;
  bool Redoublant = false;
  uint32_t IdentRegimeEleve = 0;
  uint32_t IdentRegimeSortie = 0;
  uint32_t IdentStatutEleve = 0;
  TDateTime DateDebutScolarite = 0;
  TDateTime DateFinScolarite = 0;
};

struct TypeNetInfoAnneePrecedenteGEP {
  uint32_t IdentMEFGEP = 0;
  UString NomClasse;
  uint32_t IdentEtablissement = 0;
};

#define TS_NET_ELEVEGEP_DEBUT                        \
  uint32_t Ident = 0;                                \
  UString Nom;                                       \
  UString Prenom;                                    \
  UString Prenom2;                                   \
  UString Prenom3;                                   \
  UString NumeroDansEtablissement;                   \
  UString NumeroNational;                            \
  TypeNetInfoNaissance InfoNaissance;                \
  TypeNetInfoAnneeEnCoursGEP InfoAnneeEnCours;       \
  TypeNetInfoAnneePrecedenteGEP InfoAnneePrecedente; \
  uint32_t IdentDivision = 0;                        \
  uint32_t IdentProvenance = 0;                      \
  uint32_t IdentMotifDeSortie = 0;
#define TS_NET_ELEVEGEP_FIN              \
  TDateTime DateSortieEtablissement = 0; \
  bool AdhesionTransport = false;        \
  uint32_t IdPrv = 0;                    \
  uint32_t IdentEtablissementBase = 0;   \
  TDateTime DateModifSconet = 0;

struct TypeNetEleveGEP {
  TS_NET_ELEVEGEP_DEBUT
  TDateTime DateEntreeEtablissement = 0;
  TS_NET_ELEVEGEP_FIN
};
struct TypeNetEleveGEPAvant22 {
  TS_NET_ELEVEGEP_DEBUT
  TS_NET_ELEVEGEP_FIN
};

TS_DECRIRE_RECORD(TypeNetLienExterne,
                  (NatureDocument, LibellePublie, AdressePhysique, IdentFichierExterne))
TS_DECRIRE_RECORD(TypeNetDispense,
                  (Ident, IdentEleve, IdentMatiere, DateDebut, DateFin, Commentaire))
TS_DECRIRE_RECORD(TypeNetDisponibiliteRencontre,
                  (Ident, IdentSessionRencontre, IdentElement, GenreElement, Indisponibilites))
TS_DECRIRE_RECORD(TypeNetDocJointEleve, (Ident, LienExterne, IdentEleve, GenreProprietaire,
                                         IdentProprietaire, DateCreation))
TS_DECRIRE_RECORD(TypeNetDocJointEtablissement, (Ident, LienExterne))
TS_DECRIRE_RECORD(TypeNetDomaineProfessionnel, (Ident, Libelle))
TS_DECRIRE_RECORD(TypeNetDossier, (Ident, GenreCategorieDossier, IdentEleve, IdentObjetDossier,
                                   IdentPersonnel, IdentProfesseur, IdentLieuDossier, IdentVictime,
                                   IdentTemoin, DateDossier, Commentaire, Deploye, PublicationWeb))
TS_DECRIRE_RECORD(TypeNetDossierMedicalScoAvant24,
                  (Ident, NomMedecin, TelephoneMedecin, HospitatlisationAutorise, Commentaire,
                   CommentaireParent))
TS_DECRIRE_RECORD(TypeNetDossierMedical,
                  (Ident, NomMedecin, TelephoneMedecin, HospitatlisationAutorise, Commentaire,
                   CommentaireParent, Confidentiel))
TS_DECRIRE_RECORD(TypeNetElementDossier,
                  (Ident, IdentDossier, GenreElement, IdentElement, PublicationWeb))
TS_DECRIRE_RECORD(TypeNetInfoNaissance,
                  (Date, IdentVilleNaissance, IdentPaysNat, IdentPaysNaissance, Sexe))
TS_DECRIRE_RECORD(TypeNetScolariteActive,
                  (IdentMEF, Redoublant, IdentRegimeEleve, IdentRegimeSortie, IdentStatutEleve,
                   DateDebutScolarite, DateFinScolarite))
TS_DECRIRE_RECORD(TypeNetScolaritePrecedente, (IdentMEF, IdentStatutEleve, DateDebutScolarite,
                                               DateFinScolarite, IdentEtablissement, NomClasse))
TS_DECRIRE_RECORD(TypeNetEleveEtablissement,
                  (IdentDefautEtablissementBase, DateEntreeEtablissement, DateSortieEtablissement,
                   IdentDernierEtablissement, IdentProvenance, IdentMotifDeSortie, InfoParents,
                   EstDelegue, AdhesionTransport, IdentExamenScolaire, OptionHistoireDesArts,
                   OptionLangueRegionaleA2, RegimeHebdomadaire, IdentDossierMedical, Appel))
TS_DECRIRE_RECORD(TypeNetAttestationsEleve,
                  (RencontresSepareesDesResponsables, APER, DateAPER, ASSR1, DateASSR1, ASSR2,
                   DateASSR2, APS, DateAPS, PSC1, DatePSC1))
TS_DECRIRE_RECORD(TypeNetEleveIdentifiants,
                  (NumeroSecuriteSociale, IdentCompagnieAssurance, PoliceAssurance, NomDivisionGEP,
                   IdentEleveGEP, IdentSconet, NumeroDansEtablissement, IdPrv, DateModifSconet,
                   IdentVoviVev))
TS_DECRIRE_RECORD(TypeNetEleveIdentifiantsAvant22,
                  (IdentCompagnieAssurance, PoliceAssurance, NomDivisionGEP, IdentEleveGEP,
                   IdentSconet, NumeroDansEtablissement, IdPrv, DateModifSconet, IdentVoviVev))
TS_DECRIRE_RECORD(TypeNetEleveIdentifiantsAvant21,
                  (IdentCompagnieAssurance, PoliceAssurance, NomDivisionGEP, IdentEleveGEP,
                   IdentSconet, NumeroDansEtablissement, IdPrv, DateModifSconet))
TS_DECRIRE_RECORD(TypeNetEleveVieScolaire,
                  (IdentMutuelle, CotisationMutuelle, IdentRaisonNonCotisationMutuelle,
                   IdentFichierExternePhoto, NumeroChambre, Dortoir, IdentifiantSelf, IdentFiliere))
TS_DECRIRE_RECORD(TypeNetEleveVieScolaireAvant24,
                  (IdentMutuelle, CotisationMutuelle, IdentRaisonNonCotisationMutuelle,
                   IdentFichierExternePhoto, NumeroChambre, Dortoir, IdentifiantSelf))
TS_DECRIRE_RECORD(TypeNetEleve,
                  (TS_NET_ELEVE_CHAMPS_DEBUT, IdentAuthentifiantIManuel,
                   IdentAuthentifiantImportENT, Attestations, Identifiants, VieScolaire))
TS_DECRIRE_RECORD(TypeNetEleveAvant24,
                  (TS_NET_ELEVE_CHAMPS_DEBUT, IdentAuthentifiantIManuel,
                   IdentAuthentifiantImportENT, Attestations, Identifiants, VieScolaire))
TS_DECRIRE_RECORD(TypeNetEleveAvant23,
                  (TS_NET_ELEVE_CHAMPS_DEBUT, Attestations, Identifiants, VieScolaire))
TS_DECRIRE_RECORD(TypeNetEleveAvant22, (TS_NET_ELEVE_CHAMPS_DEBUT, Attestations, Identifiants))
TS_DECRIRE_RECORD(TypeNetEleveAvant21, (TS_NET_ELEVE_CHAMPS_DEBUT, Attestations, Identifiants))
TS_DECRIRE_RECORD(TypeNetInfoAnneeEnCoursGEP,
                  (IdentMEFGEP, Redoublant, IdentRegimeEleve, IdentRegimeSortie, IdentStatutEleve,
                   DateDebutScolarite, DateFinScolarite))
TS_DECRIRE_RECORD(TypeNetInfoAnneePrecedenteGEP, (IdentMEFGEP, NomClasse, IdentEtablissement))
TS_DECRIRE_RECORD(TypeNetEleveGEP,
                  (Ident, Nom, Prenom, Prenom2, Prenom3, NumeroDansEtablissement, NumeroNational,
                   InfoNaissance, InfoAnneeEnCours, InfoAnneePrecedente, IdentDivision,
                   IdentProvenance, IdentMotifDeSortie, DateEntreeEtablissement,
                   DateSortieEtablissement, AdhesionTransport, IdPrv, IdentEtablissementBase,
                   DateModifSconet))
TS_DECRIRE_RECORD(TypeNetEleveGEPAvant22,
                  (Ident, Nom, Prenom, Prenom2, Prenom3, NumeroDansEtablissement, NumeroNational,
                   InfoNaissance, InfoAnneeEnCours, InfoAnneePrecedente, IdentDivision,
                   IdentProvenance, IdentMotifDeSortie, DateSortieEtablissement, AdhesionTransport,
                   IdPrv, IdentEtablissementBase, DateModifSconet))

// --- Declarations (stored name, forms by version, creator, converters).

const TDeclarationTableStockee& DeclarationDispense();
const TDeclarationTableStockee& DeclarationDisponibiliteRencontre();
const TDeclarationTableStockee& DeclarationDocJointEleve();
const TDeclarationTableStockee& DeclarationDocJointEtablissement();
const TDeclarationTableStockee& DeclarationDomaineProfessionnel();
const TDeclarationTableStockee& DeclarationDossier();
const TDeclarationTableStockee& DeclarationDossierMedical();
const TDeclarationTableStockee& DeclarationElementDossier();
const TDeclarationTableStockee& DeclarationEleve();
const TDeclarationTableStockee& DeclarationEleveGEP();

// The form constructors of the pupil's layouts, current first then below
// 21, 22, 23, 24; AEcriture: a form that writes the layout (tests build
// older files with it).
TNetBase::TConstructeurNetXi FormeEleve(int AMajeureAvant, bool AEcriture = false);
// The same for the staging pupils (22: the older layout) and medical files
// (24).
TNetBase::TConstructeurNetXi FormeEleveGEP(bool AAvant22, bool AEcriture = false);
TNetBase::TConstructeurNetXi FormeDossierMedical(bool AAvant24, bool AEcriture = false);

// --- The converters.

// "C_Cvt_TypeGenreDossierPourDossierSCOAvant22": the categories of files
// below 22, which had no CD_Absenteisme, move up by one (1..5); every
// dossier is rewritten through IServiceDossier.Modifier, each on its own: a
// refused one is reported and the next converted.
class TConvertisseurTypeGenreCategoriePourDossierSCOAvant22
    : public TConvertisseurBaseScoPostLecture {
 public:
  TS_CLASSE(TConvertisseurTypeGenreCategoriePourDossierSCOAvant22, TConvertisseurBaseScoPostLecture)
  using TConvertisseurBaseScoPostLecture::TConvertisseurBaseScoPostLecture;
  UString Nom() const override { return u"C_Cvt_TypeGenreDossierPourDossierSCOAvant22"; }
  // The category of a file below 22 as the current one.
  static TypeGenreCategorieDossier CategorieAvant22(TypeGenreCategorieDossier ACategorie);

 protected:
  void Executer() override;
};

// "C_Cvt_FiliereEleveAvant24": each pupil gets the stream of its class over
// the year (none without class) through IServiceEleveFiliere; one pupil's
// failure is reported and the walk goes on.
class TConvertisseurNumeroFiliereAvant24 : public TConvertisseurBaseScoPostLecture {
 public:
  TS_CLASSE(TConvertisseurNumeroFiliereAvant24, TConvertisseurBaseScoPostLecture)
  using TConvertisseurBaseScoPostLecture::TConvertisseurBaseScoPostLecture;
  UString Nom() const override { return u"C_Cvt_FiliereEleveAvant24"; }

 protected:
  void Executer() override;
};

// The stored tables of this group, appended to AListe.
// Exemptions, dossiers, pupils.
void AjouterDeclarationsElevesEntetes(TListeDeclarationsTables& AListe);

}  // namespace tessaron
