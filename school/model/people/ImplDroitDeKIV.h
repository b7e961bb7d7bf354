// TDroitDeKIV: the rights of one logged user, answering IDroitDeKIV and
// IDroitDeSCO. The logged user's effective rights record and identity are
// handed over by Initialiser; from then on every answer is a bit test on
// the record, a search in one of the seven display filters (computed once
// per Initialiser), or, for the course and precision questions, a reading
// of the school base through ISourceDroitsBase.
//
// The object holds its base only through the source, which the caller
// builds over the base and withdraws (OublierBase) when the base closes.
// Main thread only; Initialiser must not run while a question is answered.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "school/model/people/DroitsKIV.h"
#include "school/model/people/I_DroitDeKIV.h"

namespace tessaron {

// The connection statuses the questions tell apart (TypeStatutConnection).
inline constexpr uint8_t CStatutDroitAutoriseModif = 0;
inline constexpr uint8_t CStatutDroitAutoriseModifRestreinte = 1;
inline constexpr uint8_t CStatutDroitAutoriseConsult = 2;
inline constexpr uint8_t CStatutDroitNonAutorise = 6;

using TypeFiltresAffichage = std::array<std::vector<uint32_t>, CNombreFiltresAffichage>;

// What the rights object reads in its school base.
class ISourceDroitsBase {
 public:
  virtual ~ISourceDroitsBase() = default;
  // The seven filters of teacher AProfesseur, each ascending without
  // duplicates.
  virtual void CalculerFiltres(uint32_t AProfesseur, TypeFiltresAffichage& AFiltres) = 0;
  // The teachers among the resources of the course.
  virtual std::vector<uint32_t> ProfesseursDuCours(uint32_t ACours) = 0;
  // The course is a replacement course that no substitute relation names.
  virtual bool EstRemplacementSansSubstitut(uint32_t ACours) = 0;
  // The teachers holding a course-deletion precision on the course.
  virtual std::vector<uint32_t> ProfesseursAvecSuppression(uint32_t ACours) = 0;
  virtual bool APrecision(TypeGenrePrecisionDroit AGenre, const TypePrecisionDroitSur& ASur,
                          const TypePrecisionDroitPour& APour) = 0;
  // APour holds at least one precision of the kind.
  virtual bool APrecisionDeGenre(TypeGenrePrecisionDroit AGenre,
                                 const TypePrecisionDroitPour& APour) = 0;
  // The room group of the room's first room-group relation; 0 when none.
  virtual uint32_t GroupeDeSalles(uint32_t ASalle) = 0;
};

// Who the rights are for.
struct TypeIdentiteDroits {
  uint8_t Statut = CStatutDroitNonAutorise;
  // The user is the users table's supervisor record.
  bool EstSuperviseur = false;
  uint32_t NumeroProfil = 0;
  uint32_t NumeroUtilisateur = 0;
  uint32_t NumeroProfesseur = 0;
};

// The operations the two interfaces name alike but answer apart, under names
// of their own on each side.
#define TS_DROITS_HOMONYMES(X)                                                   \
  X(PeutConsulter, (uint8_t AGenre), (AGenre))                                   \
  X(PeutConsulterArticle, (uint8_t AGenre, uint32_t ANumero), (AGenre, ANumero)) \
  X(PeutCreer, (uint8_t AGenre), (AGenre))                                       \
  X(PeutModifier, (uint8_t AGenre), (AGenre))                                    \
  X(PeutModifierArticle, (uint8_t AGenre, uint32_t ANumero), (AGenre, ANumero))  \
  X(PeutSupprimer, (uint8_t AGenre), (AGenre))                                   \
  X(ADroit, (uint8_t ADroit), (ADroit))                                          \
  X(PeutAgirSurUnArticle, (uint8_t AAction, uint8_t AGenre), (AAction, AGenre))

#define TS_PONT_DROIT(Nom, Parametres, Arguments, Cote) \
  bool Nom Parametres final {                           \
    return Nom##Cote Arguments;                         \
  }                                                     \
  virtual bool Nom##Cote Parametres = 0;
#define TS_PONT_DROIT_KIV(Nom, Parametres, Arguments) TS_PONT_DROIT(Nom, Parametres, Arguments, KIV)
#define TS_PONT_DROIT_SCO(Nom, Parametres, Arguments) TS_PONT_DROIT(Nom, Parametres, Arguments, SCO)

class TPontDroitDeKIV : public virtual IDroitDeKIV {
 public:
  TS_DROITS_HOMONYMES(TS_PONT_DROIT_KIV)
};
class TPontDroitDeSCO : public virtual IDroitDeSCO {
 public:
  TS_DROITS_HOMONYMES(TS_PONT_DROIT_SCO)
};

#undef TS_PONT_DROIT_SCO
#undef TS_PONT_DROIT_KIV
#undef TS_PONT_DROIT
#undef TS_DROITS_HOMONYMES

class TDroitDeKIV : public TObjetInterfacable, public TPontDroitDeKIV, public TPontDroitDeSCO {
 public:
  TS_CLASSE(TDroitDeKIV, TObjetInterfacable)
  TS_INTERFACES(IDroitDeKIV, IDroitDeSCO)
  // Reset: in consultation, no rights, no filter.
  TDroitDeKIV();

  // Replaces the whole state; the filters are computed from ASource when a
  // teacher is logged (ASource may be nil: no base).
  void Initialiser(const TypeIdentiteDroits& AIdentite, const TypeDroitsKIV& ADroits,
                   std::shared_ptr<ISourceDroitsBase> ASource);
  // The base closes: the source and the filters go.
  void OublierBase();
  bool ABase() const { return FSource != nullptr; }
  const TypeDroitsKIV& Droits() const { return FDroits; }
  uint8_t Statut() const { return FStatut; }
  bool GetProfil(TypePrecisionDroitPour& APour);

  // IDroitDeKIV
  bool PeutConsulterKIV(uint8_t AGenre) override;
  bool PeutConsulterArticleKIV(uint8_t AGenre, uint32_t ANumero) override;
  bool PeutCreerKIV(uint8_t AGenre) override;
  bool PeutCreerArticle(uint8_t AGenre, uint32_t ANumero) override;
  bool PeutModifierKIV(uint8_t AGenre) override;
  bool PeutModifierArticleKIV(uint8_t AGenre, uint32_t ANumero) override;
  bool PeutSupprimerKIV(uint8_t AGenre) override;
  bool PeutSupprimerArticle(uint8_t AGenre, uint32_t ANumero) override;
  bool PeutChanger(uint8_t AGenre) override;
  bool PeutChangerArticle(uint8_t AGenre, uint32_t ANumero) override;
  bool ADroitKIV(uint8_t ADroit) override;
  bool PeutAgir(uint8_t AAction, uint8_t AGenre, uint32_t ANumero) override;
  bool PeutAgirSurUnArticleKIV(uint8_t AAction, uint8_t AGenre) override;
  bool GetLimitesSemaines(uint8_t AMode, uint32_t& ALimite1, uint32_t& ALimite2) override;
  bool GetFiltre(uint8_t AFiltre, std::vector<uint32_t>& ANumeros) override;
  bool EstProfesseur() override { return FNumeroProfesseur != 0; }
  bool EstEnLectureSeule(uint8_t AGenre) override { return !PeutModifierKIV(AGenre); }
  bool EstArticleEnLectureSeule(uint8_t AGenre, uint32_t ANumero) override {
    return !PeutModifierArticleKIV(AGenre, ANumero);
  }
  bool EstEnConsultation() override;
  bool EstSuperviseur() override { return FEstSuperviseur; }
  uint32_t GetNumeroProfesseur() override { return FNumeroProfesseur; }
  void FiltrerArticlesConsultables(std::span<const uint32_t> ANumeros,
                                   const TypeEnsembleGenresKIV& AGenres,
                                   std::vector<uint32_t>& AResultat) override;
  bool PeutSurCours(bool AModification, uint32_t ANumeroCours) override;
  bool GetUtilisateur(TypePrecisionDroitPour& APour, bool ASaufSuperviseur) override;
  bool ADroitPrecise(uint8_t AGenre, uint32_t ANumero) override;

  // IDroitDeSCO
  bool PeutConsulterSCO(uint8_t AGenre) override;
  bool PeutConsulterArticleSCO(uint8_t AGenre, uint32_t ANumero) override;
  bool PeutCreerSCO(uint8_t AGenre) override;
  bool PeutModifierSCO(uint8_t AGenre) override;
  bool PeutModifierArticleSCO(uint8_t AGenre, uint32_t ANumero) override;
  bool PeutSupprimerSCO(uint8_t AGenre) override;
  bool ADroitSCO(uint8_t ADroit) override;
  bool EstAutorise(uint8_t AControle, uint32_t ANumero) override;
  bool PeutAgirSurUnArticleSCO(uint8_t AAction, uint8_t AGenre) override;

  // The reading of the tables (in the source).
  class TQuestions;

 private:
  friend class TQuestions;
  bool DroitA(uint8_t ADrapeau) const { return FDroits.Droits1.test(ADrapeau); }
  bool DroitB(uint8_t ADrapeau) const { return FDroits.Droits2.test(ADrapeau); }
  bool DansFiltre(TypeGenreFiltrageAffichage AFiltre, uint32_t ANumero) const;
  // The smallest member of the teaching team; 0 when it is empty.
  uint32_t PremierMembreEquipe() const;
  // The six questions of a school-life kind through its row.
  bool QuestionSCO(uint8_t AGenre, uint8_t AColonne, uint32_t ANumero);

  uint8_t FStatut = CStatutDroitNonAutorise;
  bool FEstSuperviseur = false;
  uint32_t FNumeroProfesseur = 0;
  TypeDroitsKIV FDroits;
  TypeFiltresAffichage FFiltres;
  TypePrecisionDroitPour FUtilisateur{GPDP_Utilisateur, 0};
  TypePrecisionDroitPour FProfil{GPDP_GroupeUtilisateur, 0};
  std::shared_ptr<ISourceDroitsBase> FSource;
};

}  // namespace tessaron
