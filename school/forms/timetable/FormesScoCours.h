// The stored forms of the courses, the subject constraints of classes and
// the availabilities: their stored records (in the file's byte order), the
// forms that carry hooks of their own, the two course converters of older
// bases, and the declarations of the tables.
#pragma once

#include <cstdint>
#include <vector>

#include "database/DictionnaireConvertisseurs.h"
#include "school/forms/core/FormeStockee.h"
#include "school/forms/core/NetXiScoType.h"
#include "school/model/timetable/TableSco_Cours.h"

namespace tessaron {

class TBaseXiSco;
struct IServiceAnnulationCoursDirect;

// --- Stored records. Enumerations are stored as one byte.

struct TypeNetContrainteMatiereClasse {
  uint32_t Ident = 0;
  uint32_t IdentClasse = 0;
  uint32_t IdentMatiere1 = 0;
  uint32_t IdentMatiere2 = 0;
  uint8_t Incompatibilite = 0;
  uint32_t MaxHeures = 0;
  uint8_t GenreSuccessionImposee = 0;
};
TS_DECRIRE_RECORD(TypeNetContrainteMatiereClasse,
                  (Ident, IdentClasse, IdentMatiere1, IdentMatiere2, Incompatibilite, MaxHeures,
                   GenreSuccessionImposee))

struct TypeNetCours {
  uint32_t Ident = 0;
  uint32_t IdentificateurBaseKiv = 0;
  uint32_t IdentKIV = 0;
  uint8_t StatutCours = 0;
  TypeChoixSemaine ChoixSemaine;
  TypeDomaine DomaineCours;
  TypeDomaine DomainePotentiel;
  TypeDomaine DomaineAppel;
  TypeDomaine DomaineAppelSaisieProf;
  uint32_t Place = 0;
  uint32_t Duree = 0;
  uint32_t IdentLibelle = 0;
  uint8_t Etat = 0;
  uint8_t Periode = 0;
  uint8_t RaisonEchec = 0;
  uint8_t ModeRepartition = 0;
  uint8_t ModeRepartitionReel = 0;
  uint8_t Parente = 0;
  uint32_t IdentifiantCours = 0;
  uint8_t ModaliteDElection = 0;
  bool AvecInterClasse = false;
  TypeInfosCours InfosCours;
  TDateTime DerniereModif;
  bool Fractionnable = false;
  uint32_t IdentMatiere = 0;
  uint32_t IdentSite = 0;
  uint32_t IdentPonderation = 0;
  uint32_t IdentAlternance = 0;
  uint32_t IdentModalite = 0;
  uint32_t IdentCalendrier = 0;
  bool CoursFilsVolatiles = false;
  uint8_t StatusExportationMalVero = 0;
  uint8_t StatutExportationSTSWEB = 0;
  bool CoEnseignement = false;
  bool PersonnaliseForce = false;
  TypeImpsMonoBloc ImpressionMonoBloc;
  uint8_t ImpressionSeancesProfs = 0;
  bool VerrouJaune = false;
};
TS_DECRIRE_RECORD(TypeNetCours,
                  (Ident, IdentificateurBaseKiv, IdentKIV, StatutCours, ChoixSemaine, DomaineCours,
                   DomainePotentiel, DomaineAppel, DomaineAppelSaisieProf, Place, Duree,
                   IdentLibelle, Etat, Periode, RaisonEchec, ModeRepartition, ModeRepartitionReel,
                   Parente, IdentifiantCours, ModaliteDElection, AvecInterClasse, InfosCours,
                   DerniereModif, Fractionnable, IdentMatiere, IdentSite, IdentPonderation,
                   IdentAlternance, IdentModalite, IdentCalendrier, CoursFilsVolatiles,
                   StatusExportationMalVero, StatutExportationSTSWEB, CoEnseignement,
                   PersonnaliseForce, ImpressionMonoBloc, ImpressionSeancesProfs, VerrouJaune))

// Files below 23: no IdentificateurBaseKiv.
struct TypeNetCoursScoAvant23_0_0 {
  uint32_t Ident = 0;
  uint32_t IdentKIV = 0;
  uint8_t StatutCours = 0;
  TypeChoixSemaine ChoixSemaine;
  TypeDomaine DomaineCours;
  TypeDomaine DomainePotentiel;
  TypeDomaine DomaineAppel;
  TypeDomaine DomaineAppelSaisieProf;
  uint32_t Place = 0;
  uint32_t Duree = 0;
  uint32_t IdentLibelle = 0;
  uint8_t Etat = 0;
  uint8_t Periode = 0;
  uint8_t RaisonEchec = 0;
  uint8_t ModeRepartition = 0;
  uint8_t ModeRepartitionReel = 0;
  uint8_t Parente = 0;
  uint32_t IdentifiantCours = 0;
  uint8_t ModaliteDElection = 0;
  bool AvecInterClasse = false;
  TypeInfosCours InfosCours;
  TDateTime DerniereModif;
  bool Fractionnable = false;
  uint32_t IdentMatiere = 0;
  uint32_t IdentSite = 0;
  uint32_t IdentPonderation = 0;
  uint32_t IdentAlternance = 0;
  uint32_t IdentModalite = 0;
  uint32_t IdentCalendrier = 0;
  bool CoursFilsVolatiles = false;
  uint8_t StatusExportationMalVero = 0;
  uint8_t StatutExportationSTSWEB = 0;
  bool CoEnseignement = false;
  bool PersonnaliseForce = false;
  TypeImpsMonoBloc ImpressionMonoBloc;
  uint8_t ImpressionSeancesProfs = 0;
  bool VerrouJaune = false;
};
TS_DECRIRE_RECORD(TypeNetCoursScoAvant23_0_0,
                  (Ident, IdentKIV, StatutCours, ChoixSemaine, DomaineCours, DomainePotentiel,
                   DomaineAppel, DomaineAppelSaisieProf, Place, Duree, IdentLibelle, Etat, Periode,
                   RaisonEchec, ModeRepartition, ModeRepartitionReel, Parente, IdentifiantCours,
                   ModaliteDElection, AvecInterClasse, InfosCours, DerniereModif, Fractionnable,
                   IdentMatiere, IdentSite, IdentPonderation, IdentAlternance, IdentModalite,
                   IdentCalendrier, CoursFilsVolatiles, StatusExportationMalVero,
                   StatutExportationSTSWEB, CoEnseignement, PersonnaliseForce, ImpressionMonoBloc,
                   ImpressionSeancesProfs, VerrouJaune))

struct TypeNetDisponibilite {
  uint32_t Ident = 0;
  uint8_t GenreArticle = 0;
  uint32_t IdentArticle = 0;
  uint32_t PlaceDebut = 0;
  uint32_t PlaceFin = 0;
  uint8_t GenreDisponibilite = 0;
  TypeDomaine DomaineDisponibilite;
};
TS_DECRIRE_RECORD(TypeNetDisponibilite, (Ident, GenreArticle, IdentArticle, PlaceDebut, PlaceFin,
                                         GenreDisponibilite, DomaineDisponibilite))

// --- Courses.

class TNetCours : public TNetXiScoType<TypeCours, TypeNetCours> {
 public:
  TS_CLASSE(TNetCours, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
  void ApresCreationLecture(const void* AStocke, uint32_t ANumero, IPtr<IErreur>& AErreur,
                            void* AMemoire) override;
  // After a creation or modification: the highest course identifier, then
  // the father and the automatic-alternation flag while the father is none.
  void ApresModificationTable(int32_t AAction, uint32_t ANumero) override;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& ARefs) override;
  void ApresConversionDepuisNet(const TypeNetCours& AStocke, TypeCours& AMemoire,
                                IPtr<IErreur>& AErreur, int32_t AMode) override;
  void ApresConversionVersNet(const TypeCours& AMemoire, TypeNetCours& AStocke,
                              IPtr<IErreur>& AErreur, uint32_t ANumero, int32_t AMode) override;
};

// The older course layouts: read only, with the after-read hook of the
// current form.
template <class TNet>
class TNetCoursAncien_Base : public TNetXiScoTypeAncien<TypeCours, TNet> {
 public:
  using TNetXiScoTypeAncien<TypeCours, TNet>::TNetXiScoTypeAncien;
  void ApresCreationLecture(const void* AStocke, uint32_t ANumero, IPtr<IErreur>& AErreur,
                            void* AMemoire) override;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& ARefs) override;
  void ApresConversionDepuisNet(const TNet& AStocke, TypeCours& AMemoire, IPtr<IErreur>& AErreur,
                                int32_t AMode) override;
};

class TNetCoursScoAvant23_0_0 : public TNetCoursAncien_Base<TypeNetCoursScoAvant23_0_0> {
 public:
  TS_CLASSE(TNetCoursScoAvant23_0_0, TNetXiSco)
  using TNetCoursAncien_Base::TNetCoursAncien_Base;
};

// Bases of PCV_MALVERO below 22: a course with more than one teacher is
// co-taught. Refusals are swallowed course by course.
class TConvertisseurMAJCoEnseignementCoursAvantQRV22 : public TObjetInterfacable,
                                                       public virtual IConvertisseurPostLecture {
 public:
  TS_CLASSE(TConvertisseurMAJCoEnseignementCoursAvantQRV22, TObjetInterfacable)
  TS_INTERFACES(IConvertisseurPostLecture)
  explicit TConvertisseurMAJCoEnseignementCoursAvantQRV22(TBaseXiSco* ABase)
      : TObjetInterfacable(true), FBase(ABase) {}
  void Convertir(IPtr<IErreur>& AErreur) override;

 private:
  TBaseXiSco* FBase;
};

// Bases of PCV_MALVERO and PCV_NEBRIX below 24: the courses become
// historical and their weeks, their relations' and their cancellations'
// are made consistent. Runs on its second call (cancellations and
// course-resource relations both read). Each course, relation and
// cancellation that a service refuses is skipped and reported; the walk
// goes on.
class TConvertisseurStatutEtDomaineCoursAvantQRV24 : public TObjetInterfacable,
                                                     public virtual IConvertisseurPostTable {
 public:
  TS_CLASSE(TConvertisseurStatutEtDomaineCoursAvantQRV24, TObjetInterfacable)
  TS_INTERFACES(IConvertisseurPostTable)
  // ATousLesCours: the file's first version number is not 22.
  TConvertisseurStatutEtDomaineCoursAvantQRV24(TBaseXiSco* ABase, bool ATousLesCours)
      : TObjetInterfacable(true), FBase(ABase), FTousLesCours(ATousLesCours) {}
  void Convertir(const TClasse& AClasseTable, IPtr<IErreur>& AErreur) override;
  // The conversion itself (the second call).
  void Executer(IPtr<IErreur>& AErreur);
  int32_t NombreAppels() const { return FAppels; }
  bool TousLesCours() const { return FTousLesCours; }

 private:
  TBaseXiSco* FBase;
  bool FTousLesCours;
  int32_t FAppels = 0;
};

inline const char16_t* const KConvertisseurCoEnseignement = u"MAJCoEnseignementCoursAvantQRV22";
inline const char16_t* const KConvertisseurStatutEtDomaine = u"StatutEtDomaineCoursAvantQRV24";

void ReferencesStockeesCours(std::vector<TReferenceStockee>& ARefs);

// --- Declarations.

const TDeclarationTableStockee& DeclarationContrainteMatiereClasse();
const TDeclarationTableStockee& DeclarationCours();
const TDeclarationTableStockee& DeclarationDisponibilite();

IPtr<IServiceAnnulationCoursDirect> GetServiceAnnulationCoursDirect(const TBaseXi* ABase);

// The stored tables of this unit, appended to AListe.
void AjouterDeclarationsCours(TListeDeclarationsTables& AListe);

}  // namespace tessaron
