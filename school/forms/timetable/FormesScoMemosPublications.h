// The stored forms of course labels, course memos, rights precisions,
// optimisation preferences, week periods, room group priorities and
// publications, and the initial records of the course labels.
#pragma once

#include <cstdint>
#include <vector>

#include "database/BaseXi.h"
#include "school/forms/core/FormeStockee.h"
#include "school/forms/core/FormeStockeeArticlesInitiaux.h"
#include "school/forms/core/NetXiScoType.h"
#include "school/model/timetable/TableSco_LibelleCours.h"
#include "school/model/timetable/TableSco_MemoCours.h"
#include "school/model/timetable/TableSco_PrecisionDroit.h"
#include "school/model/timetable/TableSco_PrefsOptim.h"
#include "school/model/timetable/TableSco_PreselectionSemaine.h"
#include "school/model/timetable/TableSco_PrioriteRessourceGroupeDeSalles.h"
#include "school/model/timetable/TableSco_Publication.h"

namespace tessaron {

struct IServiceLibelleCours;

// --- The services the forms and creators call: nil when the base holds no
// list of proxies or the list no proxy of the interface.
IPtr<IServiceLibelleCours> GetServiceLibelleCours(const TBaseXi* ABase);

// --- Stored records, in the stored order. Enumerations are stored bytes.

struct TypeNetLibelleCours {
  uint32_t Ident = 0;
  uint8_t OrigineCreation = 0;
  UString Libelle;
};
TS_DECRIRE_RECORD(TypeNetLibelleCours, (Ident, OrigineCreation, Libelle))

struct TypeNetMemoCours {
  uint32_t Ident = 0;
  UString Libelle;
  uint32_t IdentCours = 0;
  TypeDomaine Domaine;
};
TS_DECRIRE_RECORD(TypeNetMemoCours, (Ident, Libelle, IdentCours, Domaine))

struct TypeNetPreselectionSemaine {
  uint32_t Ident = 0;
  UString Libelle;
  TypeDomaine Domaine;
};
TS_DECRIRE_RECORD(TypeNetPreselectionSemaine, (Ident, Libelle, Domaine))

struct TypeNetPrecisionDroitPour {
  uint8_t Genre = 0;
  uint32_t IdentPour = 0;
};
TS_DECRIRE_RECORD(TypeNetPrecisionDroitPour, (Genre, IdentPour))

struct TypeNetPrecisionDroitSur {
  uint8_t Genre = 0;
  uint32_t IdentSur = 0;
};
TS_DECRIRE_RECORD(TypeNetPrecisionDroitSur, (Genre, IdentSur))

struct TypeNetPrecisionDroit {
  uint32_t Ident = 0;
  uint8_t Genre = 0;
  TypeNetPrecisionDroitPour NetPour;
  TypeNetPrecisionDroitSur NetSur;
};
TS_DECRIRE_RECORD(TypeNetPrecisionDroit, (Ident, Genre, NetPour, NetSur))

struct TypeNetPrefsOptim {
  uint32_t Ident = 0;
  uint8_t GenreRessource = 0;
  uint32_t IdentRessource = 0;
  uint8_t Preference = 0;
  int32_t NbTrous = 0;
};
TS_DECRIRE_RECORD(TypeNetPrefsOptim, (Ident, GenreRessource, IdentRessource, Preference, NbTrous))

struct TypeNetPrioriteRessourceGroupeDeSalles {
  uint32_t Ident = 0;
  uint32_t IdentGroupeDeSalles = 0;
  uint32_t IdentRessource = 0;
  uint8_t GenreRessource = 0;
  uint32_t PrioriteRessource = 0;
};
TS_DECRIRE_RECORD(TypeNetPrioriteRessourceGroupeDeSalles,
                  (Ident, IdentGroupeDeSalles, IdentRessource, GenreRessource, PrioriteRessource))

// 52 dates: 416 bytes.
struct TypeNetPublication {
  uint32_t Ident = 0;
  uint8_t GenreRessourceEx = 0;
  uint32_t IdentRessource = 0;
  uint8_t GenrePublication = 0;
  TypeDatesPublicationParSemaine DatesPublication{};
  uint32_t IdentCalendrier = 0;
};
TS_DECRIRE_RECORD(TypeNetPublication, (Ident, GenreRessourceEx, IdentRessource, GenrePublication,
                                       DatesPublication, IdentCalendrier))

// --- Stored forms.

class TNetLibelleCours : public TNetXiScoType<TypeLibelleCours, TypeNetLibelleCours> {
 public:
  TS_CLASSE(TNetLibelleCours, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
};

// The course is optional on reading, required on writing.
class TNetMemoCours : public TNetXiScoType<TypeMemoCours, TypeNetMemoCours> {
 public:
  TS_CLASSE(TNetMemoCours, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void ApresConversionDepuisNet(const TypeNetMemoCours& s, TypeMemoCours& m, IPtr<IErreur>& e,
                                int32_t) override;
  void ApresConversionVersNet(const TypeMemoCours& m, TypeNetMemoCours& s, IPtr<IErreur>& e,
                              uint32_t, int32_t) override;
};

class TNetPreselectionSemaine
    : public TNetXiScoType<TypePreselectionSemaine, TypeNetPreselectionSemaine> {
 public:
  TS_CLASSE(TNetPreselectionSemaine, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
};

// The holder is found by its Ident in the table of its kind, without the
// reference translation: an unknown holder reads as none, without error.
class TNetPrecisionDroit : public TNetXiScoType<TypePrecisionDroit, TypeNetPrecisionDroit> {
 public:
  TS_CLASSE(TNetPrecisionDroit, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
  // The table of the holders of AGenre; none outside the enumeration.
  TXiClientServeur_* TablePour(int64_t AGenre) const;

 protected:
  void ApresConversionDepuisNet(const TypeNetPrecisionDroit& s, TypePrecisionDroit& m,
                                IPtr<IErreur>& e, int32_t) override;
  void ApresConversionVersNet(const TypePrecisionDroit& m, TypeNetPrecisionDroit& s,
                              IPtr<IErreur>& e, uint32_t, int32_t) override;
};

class TNetPrefsOptim : public TNetXiScoType<TypePrefsOptim, TypeNetPrefsOptim> {
 public:
  TS_CLASSE(TNetPrefsOptim, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void ApresConversionDepuisNet(const TypeNetPrefsOptim& s, TypePrefsOptim& m, IPtr<IErreur>& e,
                                int32_t) override;
  void ApresConversionVersNet(const TypePrefsOptim& m, TypeNetPrefsOptim& s, IPtr<IErreur>& e,
                              uint32_t, int32_t) override;
};

class TNetPrioriteRessourceGroupeDeSalles
    : public TNetXiScoType<TypePrioriteRessourceGroupeDeSalles,
                           TypeNetPrioriteRessourceGroupeDeSalles> {
 public:
  TS_CLASSE(TNetPrioriteRessourceGroupeDeSalles, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
  void ApresConversionDepuisNet(const TypeNetPrioriteRessourceGroupeDeSalles& s,
                                TypePrioriteRessourceGroupeDeSalles& m, IPtr<IErreur>& e,
                                int32_t) override;
  void ApresConversionVersNet(const TypePrioriteRessourceGroupeDeSalles& m,
                              TypeNetPrioriteRessourceGroupeDeSalles& s, IPtr<IErreur>& e, uint32_t,
                              int32_t) override;
};

// The resource by its kind: none and "Ressource inexistante" for a kind
// above PartitionEx.
class TNetPublication : public TNetXiScoType<TypePublication, TypeNetPublication> {
 public:
  TS_CLASSE(TNetPublication, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void ApresConversionDepuisNet(const TypeNetPublication& s, TypePublication& m, IPtr<IErreur>& e,
                                int32_t) override;
  void ApresConversionVersNet(const TypePublication& m, TypeNetPublication& s, IPtr<IErreur>& e,
                              uint32_t, int32_t) override;
};

// --- Creators of initial records.

// The three predefined course labels, by origin, then by label (a user's
// label is claimed only when creation is allowed).
class TGestionnaireArticlesInitiauxLibelleCours : public TGestionnaireArticlesInitiauxNebrix {
 public:
  TS_CLASSE(TGestionnaireArticlesInitiauxLibelleCours, TGestionnaireArticlesInitiauxNebrix)
  using TGestionnaireArticlesInitiauxNebrix::TGestionnaireArticlesInitiauxNebrix;
  void CreerArticlesInitiaux(bool ARechercheSeule) override;
};

// --- Declarations.

const TDeclarationTableStockee& DeclarationLibelleCours();
const TDeclarationTableStockee& DeclarationMemoCours();
const TDeclarationTableStockee& DeclarationPreselectionSemaine();
const TDeclarationTableStockee& DeclarationPrecisionDroit();
const TDeclarationTableStockee& DeclarationPrefsOptim();
const TDeclarationTableStockee& DeclarationPrioriteRessourceGroupeDeSalles();
const TDeclarationTableStockee& DeclarationPublication();

// The stored tables of this unit, appended to AListe.
void AjouterDeclarationsMemosPublications(TListeDeclarationsTables& AListe);

}  // namespace tessaron
