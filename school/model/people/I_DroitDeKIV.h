// The questions every service and query asks about the user a request runs
// for: may he see, create, change or delete a kind of data, or one record of
// it, and does he hold a functional right. IDroitDeKIV speaks in the
// timetable product's numbering, IDroitDeSCO in the school-life product's
// (each of its questions becomes an IDroitDeKIV question).
//
// Neither interface is remotely invocable. The server registers one object
// under both GUIDs in the service locator; it answers for the connection
// whose request runs, and for the server's own supervisor outside a request.
// No question raises: a kind, right, action or filter out of range answers
// False. Main thread only.
#pragma once

#include <bitset>
#include <cstdint>
#include <span>
#include <vector>

#include "foundation/objets/ObjetInterfacable.h"
#include "school/model/core/Type_PrecisionDroit.h"

namespace tessaron {

// The display filters of a logged teacher, sets of record numbers.
enum TypeGenreFiltrageAffichage : uint8_t {
  eGFA_MonEquipePedagogiquePP,
  eGFA_MesClasses,
  eGFA_MesGroupes,
  eGFA_MesEleves,
  eGFA_MesCollegues,
  eGFA_MesElevesPP,
  eGFA_MesElevesResponsables,
};
inline constexpr uint8_t CNombreFiltresAffichage = 7;

// Any record: passes every membership test.
inline constexpr uint32_t CArticleQuelconque = 0xFFFFFFFF;

// A set of timetable kinds 0 to 127 (16 bytes, kind n as bit n).
using TypeEnsembleGenresKIV = std::bitset<128>;

struct IDroitDeKIV : public virtual IInterface {
  TS_INTERFACE(IDroitDeKIV, "{251B20F4-9C5E-4A1D-BF81-585D2BFD95F0}");
  virtual bool PeutConsulter(uint8_t AGenre) = 0;
  virtual bool PeutConsulterArticle(uint8_t AGenre, uint32_t ANumero) = 0;
  virtual bool PeutCreer(uint8_t AGenre) = 0;
  virtual bool PeutCreerArticle(uint8_t AGenre, uint32_t ANumero) = 0;
  virtual bool PeutModifier(uint8_t AGenre) = 0;
  virtual bool PeutModifierArticle(uint8_t AGenre, uint32_t ANumero) = 0;
  virtual bool PeutSupprimer(uint8_t AGenre) = 0;
  virtual bool PeutSupprimerArticle(uint8_t AGenre, uint32_t ANumero) = 0;
  virtual bool PeutChanger(uint8_t AGenre) = 0;
  virtual bool PeutChangerArticle(uint8_t AGenre, uint32_t ANumero) = 0;
  virtual bool ADroit(uint8_t ADroit) = 0;
  // AAction: 0 consult, 1 modify, 2 create, 3 delete, 4 any change (low
  // seven bits read).
  virtual bool PeutAgir(uint8_t AAction, uint8_t AGenre, uint32_t ANumero) = 0;
  // Whether the action is allowed on at least one record of the kind.
  virtual bool PeutAgirSurUnArticle(uint8_t AAction, uint8_t AGenre) = 0;
  // AMode 1: the course weeks, any other: the weeks of the other data.
  virtual bool GetLimitesSemaines(uint8_t AMode, uint32_t& ALimite1, uint32_t& ALimite2) = 0;
  // The members in ascending order; empty and False without a teacher.
  virtual bool GetFiltre(uint8_t AFiltre, std::vector<uint32_t>& ANumeros) = 0;
  virtual bool EstProfesseur() = 0;
  virtual bool EstEnLectureSeule(uint8_t AGenre) = 0;
  virtual bool EstArticleEnLectureSeule(uint8_t AGenre, uint32_t ANumero) = 0;
  virtual bool EstEnConsultation() = 0;
  virtual bool EstSuperviseur() = 0;
  virtual uint32_t GetNumeroProfesseur() = 0;
  // The numbers consultable under at least one kind of AGenres below 112,
  // ascending without duplicates.
  virtual void FiltrerArticlesConsultables(std::span<const uint32_t> ANumeros,
                                           const TypeEnsembleGenresKIV& AGenres,
                                           std::vector<uint32_t>& AResultat) = 0;
  virtual bool PeutSurCours(bool AModification, uint32_t ANumeroCours) = 0;
  // The user as a holder of right precisions; False when he has no number,
  // or when ASaufSuperviseur and he is the supervisor.
  virtual bool GetUtilisateur(TypePrecisionDroitPour& APour, bool ASaufSuperviseur) = 0;
  // AGenre 0: the deletion of course ANumero; 1: the weekly reservation of
  // room ANumero (0: of any room).
  virtual bool ADroitPrecise(uint8_t AGenre, uint32_t ANumero) = 0;
};

struct IDroitDeSCO : public virtual IInterface {
  TS_INTERFACE(IDroitDeSCO, "{15FAB81D-2093-48B3-AB5A-7FEC8968431E}");
  // The first seven read the low seven bits of their kind or right.
  virtual bool PeutConsulter(uint8_t AGenre) = 0;
  virtual bool PeutConsulterArticle(uint8_t AGenre, uint32_t ANumero) = 0;
  virtual bool PeutCreer(uint8_t AGenre) = 0;
  virtual bool PeutModifier(uint8_t AGenre) = 0;
  virtual bool PeutModifierArticle(uint8_t AGenre, uint32_t ANumero) = 0;
  virtual bool PeutSupprimer(uint8_t AGenre) = 0;
  virtual bool ADroit(uint8_t ADroit) = 0;
  // AControle 0: the logged teacher himself; 2: a users-base user of the
  // current data server; 3: 2 outside consultation.
  virtual bool EstAutorise(uint8_t AControle, uint32_t ANumero) = 0;
  virtual bool PeutAgirSurUnArticle(uint8_t AAction, uint8_t AGenre) = 0;
  virtual uint32_t GetNumeroProfesseur() = 0;
  virtual bool GetUtilisateur(TypePrecisionDroitPour& APour, bool ASaufSuperviseur) = 0;
};

// The object registered in the service locator; nil when none.
IPtr<IDroitDeKIV> GetDroitDeKIV();
IPtr<IDroitDeSCO> GetDroitDeSCO();

}  // namespace tessaron
