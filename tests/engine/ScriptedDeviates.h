/*
 * Stands in for the random stream in tests that need to know each value in advance. The uniform
 * and Gaussian values wait in separate queues, so the script fixes the order within each kind but
 * not between the two.
 */
#pragma once

#include "Deviates.h"

#include <gtest/gtest.h>

#include <deque>
#include <vector>

namespace kel::zelko::test {

// Plays given uniform and Gaussian values in order and counts what was
// drawn; running out of values is a test failure.
class ScriptedDeviates final : public Deviates
{
public:
    ScriptedDeviates(std::vector<double> uniforms, std::vector<double> gaussians, bool repeatLast = false)
        : m_uniforms(uniforms.begin(), uniforms.end()), m_gaussians(gaussians.begin(), gaussians.end()),
          m_bRepeatLast(repeatLast)
    {
    }

    double uniform() override { return take(m_uniforms, m_nUniformsDrawn); }
    double gaussian() override { return take(m_gaussians, m_nGaussiansDrawn); }

    int uniformsDrawn() const { return m_nUniformsDrawn; }
    int gaussiansDrawn() const { return m_nGaussiansDrawn; }
    // With repeatLast the last value stays in its queue, so this remains false for a script that
    // holds any values.
    bool allDrawn() const { return m_uniforms.empty() && m_gaussians.empty(); }

private:
    double take(std::deque<double>& values, int& drawn)
    {
        // Counted before the check, so a draw beyond the script shows in the counters too.
        ++drawn;
        if (values.empty()) {
            ADD_FAILURE() << "drew more values than the script holds";
            // ADD_FAILURE does not stop the test, so the code under test still needs a value to go
            // on with.
            return 0.0;
        }
        const double value = values.front();
        if (!m_bRepeatLast || values.size() > 1)
            values.pop_front();
        return value;
    }

    std::deque<double> m_uniforms;
    std::deque<double> m_gaussians;
    bool m_bRepeatLast;
    int m_nUniformsDrawn = 0;
    int m_nGaussiansDrawn = 0;
};

} // namespace kel::zelko::test
