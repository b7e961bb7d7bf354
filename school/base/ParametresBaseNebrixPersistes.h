// The parameter blocks of the school base stored through the sets' own
// persistence format: "GRL", "ANNEE", "IMP", "PRV", "RESS", "DEP" and
// "RENCONTRE", and the four archive and backup blocks.
//
// Their current layout, after the tag, is the set's body as
// TFSPersistanceParametresBase writes and reads it. The grid, year, print,
// forecast and resource-naming blocks still read the hand-made layouts of
// older files; the older grid also creates the day's two recesses through
// the recess service. The archive and backup blocks keep the bytes they read
// when the common option sauvegardeserveur.changementinterdit is on, and
// write those bytes back unchanged: changes made to their sets in memory
// meanwhile are not saved.
//
// Included by ParametresBaseNebrix.h, after the blocks' base classes.
#pragma once

#include <cstdint>
#include <vector>

#include "school/base/ParametresBaseNebrix.h"

namespace tessaron {

// A block whose current layout is its set through the persistence format;
// files older than SeuilAncienneDisposition (an empty version: none) are
// read by LireAncienneDisposition.
class TNetParametresBaseNebrixPersistes : public TNetParametresBaseNebrix {
 public:
  TS_CLASSE(TNetParametresBaseNebrixPersistes, TNetParametresBaseNebrix)
  using TNetParametresBaseNebrix::TNetParametresBaseNebrix;

 protected:
  void EcrireChamps(IFormatter* AFormatter) override;
  void LireChamps(IFormatter* AFormatter) override;
  virtual TypeVersion SeuilAncienneDisposition() const { return {}; }
  virtual void LireAncienneDisposition(IFormatter*) {}
};

// Writes the set through the persistence format, and reads it back.
void EcrireParametresPersistes(TParametresBase& AJeu, IFormatter* AFormatter);
void LireParametresPersistes(TParametresBase& AJeu, IFormatter* AFormatter);

// "GRL": before [24, 0, 0, 0] the grid's fields one by one, the lunch
// services' unused per-day values skipped, the two recesses created when
// they lie within the day (a failed creation is ignored), and from
// [20, 0, 0, 0] the place of the absence half-day.
class TNetParametresGrille : public TNetParametresBaseNebrixPersistes {
 public:
  TS_CLASSE(TNetParametresGrille, TNetParametresBaseNebrixPersistes)
  using TNetParametresBaseNebrixPersistes::TNetParametresBaseNebrixPersistes;

 protected:
  TypeVersion SeuilAncienneDisposition() const override { return {24, 0, 0, 0}; }
  void LireAncienneDisposition(IFormatter* AFormatter) override;
};

// "ANNEE": before [24] the year's dates, week sets (applied unless all
// empty), colours, grading period ends (recomputed in a timetable file
// before [22]) and the year's text.
class TNetParametresAnnee : public TNetParametresBaseNebrixPersistes {
 public:
  TS_CLASSE(TNetParametresAnnee, TNetParametresBaseNebrixPersistes)
  using TNetParametresBaseNebrixPersistes::TNetParametresBaseNebrixPersistes;

 protected:
  TypeVersion SeuilAncienneDisposition() const override { return {24}; }
  void LireAncienneDisposition(IFormatter* AFormatter) override;
};

// "IMP": before [24] the print settings of statements and report cards.
class TNetParametresImpression : public TNetParametresBaseNebrixPersistes {
 public:
  TS_CLASSE(TNetParametresImpression, TNetParametresBaseNebrixPersistes)
  using TNetParametresBaseNebrixPersistes::TNetParametresBaseNebrixPersistes;

 protected:
  TypeVersion SeuilAncienneDisposition() const override { return {24}; }
  void LireAncienneDisposition(IFormatter* AFormatter) override;
};

// "PRV": before [24] the forecast's nine fields.
class TNetParametresPrevisionnel : public TNetParametresBaseNebrixPersistes {
 public:
  TS_CLASSE(TNetParametresPrevisionnel, TNetParametresBaseNebrixPersistes)
  using TNetParametresBaseNebrixPersistes::TNetParametresBaseNebrixPersistes;

 protected:
  TypeVersion SeuilAncienneDisposition() const override { return {24}; }
  void LireAncienneDisposition(IFormatter* AFormatter) override;
};

// "RESS": before [24] the naming of class parts, partitions and groups and
// the default teacher quota; before [22] the standard prefix and the
// doubled parts' suffix have a last "#" or "&" escaped with "&".
class TNetParametresRessources : public TNetParametresBaseNebrixPersistes {
 public:
  TS_CLASSE(TNetParametresRessources, TNetParametresBaseNebrixPersistes)
  using TNetParametresBaseNebrixPersistes::TNetParametresBaseNebrixPersistes;

 protected:
  TypeVersion SeuilAncienneDisposition() const override { return {24}; }
  void LireAncienneDisposition(IFormatter* AFormatter) override;
};

// "DEP" and "RENCONTRE": read from files of version 24 on only.
TS_BLOC_PARAMETRES_NEBRIX(TNetParametresDEP, TNetParametresBaseNebrixPersistes);
TS_BLOC_PARAMETRES_NEBRIX(TNetParametresRencontres, TNetParametresBaseNebrixPersistes);

// A text of an older resource-naming block: a last "#" becomes "&#" and a
// last "&" becomes "&&".
UString CorrigerFinTexteRessourcesAvant22(const UString& ATexte);

// The archive and backup blocks: the set through the persistence format,
// or the bytes kept from the read (see the top of this file).
class TCustomNetParametresSauvegardeArchivage : public TNetParametresSauvegardeBase {
 public:
  TS_CLASSE(TCustomNetParametresSauvegardeArchivage, TNetParametresSauvegardeBase)
  using TNetParametresSauvegardeBase::TNetParametresSauvegardeBase;

  const std::vector<uint8_t>& OctetsLus() const { return FOctetsLus; }

 protected:
  void EcrireChamps(IFormatter* AFormatter) override;
  void LireChamps(IFormatter* AFormatter) override;

 private:
  std::vector<uint8_t> FOctetsLus;
};

TS_BLOC_PARAMETRES_NEBRIX(TNetParametresArchivage, TCustomNetParametresSauvegardeArchivage);
TS_BLOC_PARAMETRES_NEBRIX(TNetParametresArchivageMonoposte,
                          TCustomNetParametresSauvegardeArchivage);
TS_BLOC_PARAMETRES_NEBRIX(TNetParametresSauvegarde, TCustomNetParametresSauvegardeArchivage);
TS_BLOC_PARAMETRES_NEBRIX(TNetParametresSauvegardeMonoposte,
                          TCustomNetParametresSauvegardeArchivage);

}  // namespace tessaron
