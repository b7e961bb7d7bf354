// The school's staff: a member's logins, rights profile, civility, address,
// function, photo and link to a user of the users base. Names are unique;
// each example origin and each photo file belongs to one member at most.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "school/model/core/TableSco.h"
#include "school/model/people/TableSco_Coordonnees.h"

namespace tessaron {

class TXiAuthentifiant;
class TXiAutorisationPersonnel;
class TXiCivilite;
class TXiCopieUtilisateur;
class TXiFichierExterne;
class TXiFonctionPersonnel;
class TXiVoviVev;

enum TypeOrigineCreationPersonnel : uint8_t {
  OCPe_Utilisateur,
  OCPe_Expl_ChefDEtab,
  OCPe_Expl_CPE,
  OCPe_Expl_AssSociale,
  OCPe_Expl_Surveillant,
  OCPe_Expl_ConseilDiscipline
};
TS_DECRIRE_ENUM(TypeOrigineCreationPersonnel, OCPe_Utilisateur, OCPe_Expl_ChefDEtab, OCPe_Expl_CPE,
                OCPe_Expl_AssSociale, OCPe_Expl_Surveillant, OCPe_Expl_ConseilDiscipline)
enum TypeEtatLienUtilisateur : uint8_t {
  ELU_NonDetermine,
  ELU_Etabli,
  ELU_Aucun,
  ELU_Desynchronise
};
TS_DECRIRE_ENUM(TypeEtatLienUtilisateur, ELU_NonDetermine, ELU_Etabli, ELU_Aucun, ELU_Desynchronise)

// One staff member.
struct TypePersonnel {
  uint32_t Ident = 0;
  uint32_t NumeroAuthentifiant = 0;
  uint32_t NumeroAuthentifiantENT = 0;
  uint32_t NumeroAuthentifiantCAS = 0;
  uint32_t NumeroAuthentifiantImportENT = 0;
  uint32_t NumeroCoordonnees = 0;
  TypeOrigineCreationPersonnel OrigineCreation = OCPe_Utilisateur;
  uint32_t NumeroCivilite = 0;
  UString Nom;
  UString Prenom;
  uint32_t NumeroFonction = 0;
  uint32_t NumeroAutorisation = 0;
  bool AutoriseSanction = false;
  bool PresidentConseil = false;
  bool DestinataireInfosGenerales = false;
  bool DestinataireInfosParent = false;
  uint32_t NumeroVoviVev = 0;
  uint32_t NumeroCopieUtilisateur = 0;
  TypeEtatLienUtilisateur EtatLienUtilisateur = ELU_NonDetermine;
  uint32_t NumeroFichierExternePhoto = 0;
  // Not stored: the member came from an extraction.
  bool EstExtrait = false;
};
TS_DECRIRE_RECORD(TypePersonnel,
                  (Ident, NumeroAuthentifiant, NumeroAuthentifiantENT, NumeroAuthentifiantCAS,
                   NumeroAuthentifiantImportENT, NumeroCoordonnees, OrigineCreation, NumeroCivilite,
                   Nom, Prenom, NumeroFonction, NumeroAutorisation, AutoriseSanction,
                   PresidentConseil, DestinataireInfosGenerales, DestinataireInfosParent,
                   NumeroVoviVev, NumeroCopieUtilisateur, EtatLienUtilisateur,
                   NumeroFichierExternePhoto, EstExtrait))

class TXiPersonnel_Base : public TXiSco<TypePersonnel> {
 public:
  TS_CLASSE(TXiPersonnel_Base, TXiSco<TypePersonnel>)
  // Any table may be none (nothing checked against it; no default profile,
  // login or address).
  TXiPersonnel_Base(TXiAuthentifiant* AAuthentifiants, TXiAutorisationPersonnel* AAutorisations,
                    TXiCivilite* ACivilites, TXiCoordonnees* ACoordonnees,
                    TXiCopieUtilisateur* ACopiesUtilisateur, TXiFichierExterne* AFichiersExternes,
                    TXiFonctionPersonnel* AFonctions, TXiVoviVev* AVoviVev);
  // The web-space and workspace logins required, every other reference
  // may be none.
  void DeclarerReferencements() override;
  // The mode of a row in the index of origins and in the index of photos.
  virtual TypeModeIndexation FiltreIndexOrigineCreation(
      const TypePersonnel& AEnregistrement) const = 0;
  virtual TypeModeIndexation FiltreIndexPhoto(const TypePersonnel& AEnregistrement) const = 0;

 protected:
  ~TXiPersonnel_Base() override = default;

  // The index of a single reference field, from NumeroAuthentifiant to
  // NumeroVoviVev (the indexes 7 to 15).
  TIndexComparaison_* IndexReference(uint32_t TypePersonnel::*AChamp) const;

  TXiAuthentifiant* FAuthentifiants;
  TXiAutorisationPersonnel* FAutorisations;
  TXiCivilite* FCivilites;
  TXiCoordonnees* FCoordonnees;
  TXiCopieUtilisateur* FCopiesUtilisateur;
  TXiFichierExterne* FFichiersExternes;
  TXiFonctionPersonnel* FFonctions;
  TXiVoviVev* FVoviVev;

  TIndexComparaison_* FIndexNomPrenom;
  TIndexComparaison_* FIndexFonctionNomPrenom;
  TIndexComparaison_* FIndexExtraitNomPrenom;
  TIndexComparaison_* FIndexSanctionFonctionNomPrenom;
  TIndexComparaison_* FIndexOrigineCreation;
  TIndexComparaison_* FIndexPhoto;
  std::vector<std::pair<uint32_t TypePersonnel::*, TIndexComparaison_*>> FIndexReferences;
};

class TXiPersonnel : public TXiPersonnel_Base {
 public:
  TS_CLASSE(TXiPersonnel, TXiPersonnel_Base)
  explicit TXiPersonnel(TXiAuthentifiant* AAuthentifiants = nullptr,
                        TXiAutorisationPersonnel* AAutorisations = nullptr,
                        TXiCivilite* ACivilites = nullptr, TXiCoordonnees* ACoordonnees = nullptr,
                        TXiCopieUtilisateur* ACopiesUtilisateur = nullptr,
                        TXiFichierExterne* AFichiersExternes = nullptr,
                        TXiFonctionPersonnel* AFonctions = nullptr, TXiVoviVev* AVoviVev = nullptr)
      : TXiPersonnel_Base(AAuthentifiants, AAutorisations, ACivilites, ACoordonnees,
                          ACopiesUtilisateur, AFichiersExternes, AFonctions, AVoviVev) {}

  // A user's row receiving the general information, its link to a user not
  // determined yet, with the default rights profile (0 when none).
  void ValeursParDefaut(TypePersonnel& AEnregistrement) override;
  // Only the example rows, each origin once.
  TypeModeIndexation FiltreIndexOrigineCreation(
      const TypePersonnel& AEnregistrement) const override;
  // Only the members with a photo, each file once.
  TypeModeIndexation FiltreIndexPhoto(const TypePersonnel& AEnregistrement) const override;

  // 0 for 0 or a file nobody holds.
  uint32_t TrouverParPhoto(uint32_t ANumeroFichierExterne);
  std::vector<uint32_t> ListerParAuthentifiant(uint32_t AAuthentifiant);
  std::vector<uint32_t> ListerParAuthentifiantCAS(uint32_t AAuthentifiant);
  std::vector<uint32_t> ListerParAuthentifiantENT(uint32_t AAuthentifiant);
  std::vector<uint32_t> ListerParAutorisation(uint32_t AAutorisation);
  std::vector<uint32_t> ListerParCivilite(uint32_t ACivilite);
  std::vector<uint32_t> ListerParCoordonnees(uint32_t ACoordonnees);
  // Both texts trimmed; the members of that name and first name.
  std::vector<uint32_t> ListerParNomEtPrenom(UStringView ANom, UStringView APrenom);
  // The first member, in number order, whose web-space login (staff and
  // teachers' population) is ALogin, compared ignoring case and accents; 0
  // when none.
  uint32_t TrouverParLogin(UStringView ALogin);

  // The member's address, or the default address when it has none. Raises
  // EExceptionArticleInexistant when ANumero is no member.
  TypeCoordonnees GetCoordonnees(uint32_t ANumero) const;
  // The town of that address.
  uint32_t GetNumeroVille(uint32_t ANumero) const;
  // The members whose address is in that town, in number order.
  std::vector<uint32_t> ListerParVille(uint32_t ANumeroVille) const;
  virtual int32_t NombreParVille(uint32_t ANumeroVille) const;
  // 0 when ANumero is no member.
  uint32_t GetNumeroFichierExternePhoto(uint32_t ANumero) const;
  // A member was made by users.
  bool ExistePersonnelUtilisateur() const;

 protected:
  ~TXiPersonnel() override = default;

 private:
  std::vector<uint32_t> ListerAvec(uint32_t TypePersonnel::*AChamp, uint32_t AValeur);
};

}  // namespace tessaron
