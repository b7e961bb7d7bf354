// The stored forms of the staff (current and older layouts) and of the staff
// functions: their stored records, forms and declarations, the predefined
// functions.
#pragma once

#include <cstdint>
#include <type_traits>
#include <vector>

#include "school/forms/core/FormeStockee.h"
#include "school/forms/core/NetXiSco.h"
#include "school/forms/core/NetXiScoType.h"
#include "school/model/people/TablesScoPersonnels.h"

namespace tessaron {

// --- FONCTIONPERSONNEL.

struct TypeNetFonctionPersonnel {
  uint32_t Ident = 0;
  TypeOrigineCreationFonctionPersonnel OrigineCreation = OCFP_Utilisateur;
  UString Nom;
  TypeGenreFonctionPersonnel GenreFonction = FP_Aucune;
};
TS_DECRIRE_RECORD(TypeNetFonctionPersonnel, (Ident, OrigineCreation, Nom, GenreFonction))

// The kind held as its stored byte, translated by the form.
struct TypeNetFonctionPersonnelScoAvant2100 {
  uint32_t Ident = 0;
  TypeOrigineCreationFonctionPersonnel OrigineCreation = OCFP_Utilisateur;
  UString Nom;
  uint8_t GenreFonctionAvant21 = 0;
};
TS_DECRIRE_RECORD(TypeNetFonctionPersonnelScoAvant2100,
                  (Ident, OrigineCreation, Nom, GenreFonctionAvant21))

class TNetFonctionPersonnel
    : public TNetXiScoType<TypeFonctionPersonnel, TypeNetFonctionPersonnel> {
 public:
  TS_CLASSE(TNetFonctionPersonnel, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
};

class TNetFonctionPersonnelScoAvant2100
    : public TNetXiScoTypeAncien<TypeFonctionPersonnel, TypeNetFonctionPersonnelScoAvant2100> {
 public:
  TS_CLASSE(TNetFonctionPersonnelScoAvant2100, TNetXiSco)
  using TFormeStockeeAncienne::TFormeStockeeAncienne;

 protected:
  void ApresConversionDepuisNet(const TypeNetFonctionPersonnelScoAvant2100& s,
                                TypeFonctionPersonnel& m, IPtr<IErreur>& AErreur,
                                int32_t AMode) override;
};

const TDeclarationTableStockee& DeclarationFonctionPersonnel();

// The predefined staff functions and medical items: (origin, label, kind[,
// alimentary]) in the order of their origins.
struct TFonctionPersonnelPredefinie {
  TypeOrigineCreationFonctionPersonnel Origine;
  const char16_t* Nom;
  TypeGenreFonctionPersonnel Genre;
};
extern const TFonctionPersonnelPredefinie KFonctionsPersonnelPredefinies[5];

// --- PERSONNEL: origin and link state stored as Cardinals.

#define TS_CHAMPS_PERSONNEL_AVANT21   \
  uint32_t Ident = 0;                 \
  uint32_t OrigineCreation = 0;       \
  uint32_t IdentCivilite = 0;         \
  UString Nom;                        \
  UString Prenom;                     \
  uint32_t IdentFonction = 0;         \
  uint32_t IdentAuthentifiant = 0;    \
  uint32_t IdentAuthentifiantENT = 0; \
  uint32_t IdentAuthentifiantCAS = 0;

struct TypeNetPersonnel {
  TS_CHAMPS_PERSONNEL_AVANT21
  uint32_t IdentAuthentifiantImportENT = 0;
  uint32_t IdentCoordonnees = 0;
  uint32_t IdentAutorisation = 0;
  bool AutoriseSanction = false;
  bool PresidentConseil = false;
  bool DestinataireInfosGenerales = false;
  bool DestinataireInfosParent = false;
  uint32_t IdentVoviVev = 0;
  uint32_t IdentCopieUtilisateur = 0;
  uint32_t EtatLienUtilisateur = 0;
  uint32_t IdentFichierExternePhoto = 0;
};
TS_DECRIRE_RECORD(TypeNetPersonnel,
                  (Ident, OrigineCreation, IdentCivilite, Nom, Prenom, IdentFonction,
                   IdentAuthentifiant, IdentAuthentifiantENT, IdentAuthentifiantCAS,
                   IdentAuthentifiantImportENT, IdentCoordonnees, IdentAutorisation,
                   AutoriseSanction, PresidentConseil, DestinataireInfosGenerales,
                   DestinataireInfosParent, IdentVoviVev, IdentCopieUtilisateur,
                   EtatLienUtilisateur, IdentFichierExternePhoto))

struct TypeNetPersonnelAvant21 {
  TS_CHAMPS_PERSONNEL_AVANT21
  uint32_t IdentCoordonnees = 0;
  uint32_t IdentAutorisation = 0;
  bool AutoriseSanction = false;
  bool PresidentConseil = false;
  bool DestinataireInfosGenerales = false;
  bool DestinataireInfosParent = false;
};
TS_DECRIRE_RECORD(TypeNetPersonnelAvant21,
                  (Ident, OrigineCreation, IdentCivilite, Nom, Prenom, IdentFonction,
                   IdentAuthentifiant, IdentAuthentifiantENT, IdentAuthentifiantCAS,
                   IdentCoordonnees, IdentAutorisation, AutoriseSanction, PresidentConseil,
                   DestinataireInfosGenerales, DestinataireInfosParent))

struct TypeNetPersonnelAvant22 {
  TS_CHAMPS_PERSONNEL_AVANT21
  uint32_t IdentCoordonnees = 0;
  uint32_t IdentAutorisation = 0;
  bool AutoriseSanction = false;
  bool PresidentConseil = false;
  bool DestinataireInfosGenerales = false;
  bool DestinataireInfosParent = false;
  uint32_t IdentVoviVev = 0;
  uint32_t IdentCopieUtilisateur = 0;
  uint32_t EtatLienUtilisateur = 0;
};
TS_DECRIRE_RECORD(TypeNetPersonnelAvant22,
                  (Ident, OrigineCreation, IdentCivilite, Nom, Prenom, IdentFonction,
                   IdentAuthentifiant, IdentAuthentifiantENT, IdentAuthentifiantCAS,
                   IdentCoordonnees, IdentAutorisation, AutoriseSanction, PresidentConseil,
                   DestinataireInfosGenerales, DestinataireInfosParent, IdentVoviVev,
                   IdentCopieUtilisateur, EtatLienUtilisateur))

struct TypeNetPersonnelAvant23 {
  TS_CHAMPS_PERSONNEL_AVANT21
  uint32_t IdentCoordonnees = 0;
  uint32_t IdentAutorisation = 0;
  bool AutoriseSanction = false;
  bool PresidentConseil = false;
  bool DestinataireInfosGenerales = false;
  bool DestinataireInfosParent = false;
  uint32_t IdentVoviVev = 0;
  uint32_t IdentCopieUtilisateur = 0;
  uint32_t EtatLienUtilisateur = 0;
  uint32_t IdentFichierExternePhoto = 0;
};
TS_DECRIRE_RECORD(TypeNetPersonnelAvant23,
                  (Ident, OrigineCreation, IdentCivilite, Nom, Prenom, IdentFonction,
                   IdentAuthentifiant, IdentAuthentifiantENT, IdentAuthentifiantCAS,
                   IdentCoordonnees, IdentAutorisation, AutoriseSanction, PresidentConseil,
                   DestinataireInfosGenerales, DestinataireInfosParent, IdentVoviVev,
                   IdentCopieUtilisateur, EtatLienUtilisateur, IdentFichierExternePhoto))
#undef TS_CHAMPS_PERSONNEL_AVANT21

// The references that the stored record S holds: the two logins required,
// the others optional.
template <class S>
void ReferencesPersonnel(std::vector<TReferenceStockee>& ARefs);

// Origin and link state from their low bytes (out of range: an error, the
// user origin, the undetermined state).
template <class S>
void CardinauxPersonnelDepuisNet(TNetXi& AForme, const S& s, TypePersonnel& m,
                                 IPtr<IErreur>& AErreur);

template <class S, class TBaseForme>
class TNetPersonnelGenerique : public TBaseForme {
 public:
  using TBaseForme::TBaseForme;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override { ReferencesPersonnel<S>(r); }
  void ApresConversionDepuisNet(const S& s, TypePersonnel& m, IPtr<IErreur>& AErreur,
                                int32_t) override {
    CardinauxPersonnelDepuisNet(*this, s, m, AErreur);
    if constexpr (std::is_same_v<S, TypeNetPersonnelAvant22>) m.NumeroFichierExternePhoto = 0;
  }
  void ApresConversionVersNet(const TypePersonnel& m, S& s, IPtr<IErreur>&, uint32_t,
                              int32_t) override {
    s.OrigineCreation = m.OrigineCreation;
    if constexpr (requires { s.EtatLienUtilisateur; })
      s.EtatLienUtilisateur = m.EtatLienUtilisateur;
  }
};

class TNetPersonnel
    : public TNetPersonnelGenerique<TypeNetPersonnel,
                                    TNetXiScoType<TypePersonnel, TypeNetPersonnel>> {
 public:
  TS_CLASSE(TNetPersonnel, TNetXiSco)
  using TNetPersonnelGenerique::TNetPersonnelGenerique;
};

class TNetPersonnelAvant21
    : public TNetPersonnelGenerique<TypeNetPersonnelAvant21,
                                    TNetXiScoTypeAncien<TypePersonnel, TypeNetPersonnelAvant21>> {
 public:
  TS_CLASSE(TNetPersonnelAvant21, TNetXiSco)
  using TNetPersonnelGenerique::TNetPersonnelGenerique;
};

class TNetPersonnelAvant22
    : public TNetPersonnelGenerique<TypeNetPersonnelAvant22,
                                    TNetXiScoTypeAncien<TypePersonnel, TypeNetPersonnelAvant22>> {
 public:
  TS_CLASSE(TNetPersonnelAvant22, TNetXiSco)
  using TNetPersonnelGenerique::TNetPersonnelGenerique;
};

class TNetPersonnelAvant23
    : public TNetPersonnelGenerique<TypeNetPersonnelAvant23,
                                    TNetXiScoTypeAncien<TypePersonnel, TypeNetPersonnelAvant23>> {
 public:
  TS_CLASSE(TNetPersonnelAvant23, TNetXiSco)
  using TNetPersonnelGenerique::TNetPersonnelGenerique;
};

// --- The declarations.

const TDeclarationTableStockee& DeclarationPersonnel();

// The stored tables of this unit, appended to AListe.
void AjouterDeclarationsPersonnels(TListeDeclarationsTables& AListe);

}  // namespace tessaron
