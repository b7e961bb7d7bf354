// The converters of values that older layouts of the parameter blocks
// stored and that no longer belong to a parameter set. The block creates
// its converter when it reads a file older than the layout that removed the
// value, hands it the value and registers it by name in the base's
// dictionary of converters; the stored base runs it once the whole base is
// read.
#pragma once

#include <array>
#include <cstdint>

#include "database/DictionnaireConvertisseurs.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "school/base/ParametresBaseNebrixVieScolaire.h"

namespace tessaron {

class TBaseXi;
class TBaseXiSco;
class TNetBase;

// Older "PCF" (files before [24, 0, 0]): a false leading byte removes every
// pupil of the base. The school-life product's blocks always hand true.
class TConvertisseurParametresConfigurationAvant24 : public TObjetInterfacable,
                                                     public virtual IConvertisseurPostLecture {
 public:
  TS_CLASSE(TConvertisseurParametresConfigurationAvant24, TObjetInterfacable)
  TS_INTERFACES(IConvertisseurPostLecture)
  static constexpr const char16_t* KNom = u"ConvertirParametresConfigurationAvant24";

  explicit TConvertisseurParametresConfigurationAvant24(TBaseXiSco* ABaseXiSco)
      : TObjetInterfacable(true), FBaseXiSco(ABaseXiSco) {}
  void SetDrapeau(bool ADrapeau) { FDrapeau = ADrapeau; }
  bool GetDrapeau() const { return FDrapeau; }

  // With a false flag: every pupil removed through the pupil service (in
  // one transaction, cancelled on error); AErreur then reports how many.
  void Convertir(IPtr<IErreur>& AErreur) override;

 private:
  TBaseXiSco* FBaseXiSco;
  bool FDrapeau = true;
};

// Older "PCF" (files before [24, 0, 5]): the automatic disconnection, applied
// in a school-life application to every teacher and staff rights profile and
// every users group. Files from [24, 0, 0] hand false and 7200.
class TConvertisseurParametresConfigurationAvant24_0_5 : public TObjetInterfacable,
                                                         public virtual IConvertisseurPostLecture {
 public:
  TS_CLASSE(TConvertisseurParametresConfigurationAvant24_0_5, TObjetInterfacable)
  TS_INTERFACES(IConvertisseurPostLecture)
  static constexpr const char16_t* KNom = u"ConvertirParametresConfigurationAvant24_0_5";
  static constexpr uint32_t KDelaiParDefaut = 7200;

  TConvertisseurParametresConfigurationAvant24_0_5(TBaseXiSco* ABaseXiSco, TNetBase* ABase)
      : TObjetInterfacable(true), FBaseXiSco(ABaseXiSco), FBase(ABase) {}
  void SetValeurs(bool ADeconnexion, uint32_t ADelai) {
    FDeconnexion = ADeconnexion;
    FDelai = ADelai;
  }
  bool GetDeconnexion() const { return FDeconnexion; }
  uint32_t GetDelai() const { return FDelai; }
  // The users base whose groups take the settings (not owned); none: the
  // loaded users base of the application, if any.
  void SetBaseUtilisateurs(TBaseXi* ABase) { FBaseUtilisateurs = ABase; }

  // Every teacher and staff rights profile in one call each (going on past
  // a refused profile), then every group of the users base one by one; each
  // refusal is reported in AErreur and the next one is taken.
  void Convertir(IPtr<IErreur>& AErreur) override;

 private:
  TBaseXiSco* FBaseXiSco;
  TNetBase* FBase;
  TBaseXi* FBaseUtilisateurs = nullptr;
  bool FDeconnexion = false;
  uint32_t FDelai = KDelaiParDefaut;
};

// Older "ABS" (files before [24, 0, 0, 0]): the letter and SMS templates of
// the absence and lateness motives (record numbers, 0 for none), given to
// the base's default absence motive and default lateness motive.
class TConvertisseurParametresAbsenceEleveAvant24 : public TObjetInterfacable,
                                                    public virtual IConvertisseurPostLecture,
                                                    public virtual IValeursAbsenceEleveAvant24 {
 public:
  TS_CLASSE(TConvertisseurParametresAbsenceEleveAvant24, TObjetInterfacable)
  TS_INTERFACES(IConvertisseurPostLecture, IValeursAbsenceEleveAvant24)
  static constexpr const char16_t* KNom = CNomConvertisseurAbsenceEleveAvant24;

  explicit TConvertisseurParametresAbsenceEleveAvant24(TBaseXiSco* ABaseXiSco)
      : TObjetInterfacable(true), FBaseXiSco(ABaseXiSco) {}
  // Letter of absences, letter of lateness, SMS of absences, SMS of lateness.
  void SetModelesMotifs(const std::array<uint32_t, 4>& ANumeros) override { FModeles = ANumeros; }
  const std::array<uint32_t, 4>& GetModelesMotifs() const { return FModeles; }

  // A template that its table does not hold is not given (reported in
  // AErreur); nothing is asked of the services when every number is 0.
  void Convertir(IPtr<IErreur>& AErreur) override;

 private:
  TBaseXiSco* FBaseXiSco;
  std::array<uint32_t, 4> FModeles{};
};

// Older "PTA" (files before [23, 0, 0]): the digital-workspace partner of
// the workspace exports, given to every establishment of the base.
class TConvertisseurParametresTachesAutoAvant23 : public TObjetInterfacable,
                                                  public virtual IConvertisseurPostLecture,
                                                  public virtual IValeursTachesAutoAvant23 {
 public:
  TS_CLASSE(TConvertisseurParametresTachesAutoAvant23, TObjetInterfacable)
  TS_INTERFACES(IConvertisseurPostLecture, IValeursTachesAutoAvant23)
  static constexpr const char16_t* KNom = CNomConvertisseurTachesAutoAvant23;

  explicit TConvertisseurParametresTachesAutoAvant23(TBaseXiSco* ABaseXiSco)
      : TObjetInterfacable(true), FBaseXiSco(ABaseXiSco) {}
  // One partner is kept: the last that is not 0; a value that does not fit
  // a partner's byte is ignored.
  void SetPartenaireSocleEnt(int32_t AIndice, uint32_t APartenaire) override;
  uint8_t GetPartenaireSocleEnt() const { return FPartenaire; }

  // Each establishment refused is reported in AErreur and the next one taken.
  void Convertir(IPtr<IErreur>& AErreur) override;

 private:
  TBaseXiSco* FBaseXiSco;
  uint8_t FPartenaire = 0;
};

}  // namespace tessaron
